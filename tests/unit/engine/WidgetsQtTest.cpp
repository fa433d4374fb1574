/*
 * Loads small QML scenes and checks what the widgets show, through item positions, visibility,
 * text and signals. A test loads its scene first, then finds items by name through the player,
 * which also taps, resizes and lets time pass. The widgets' state is read after such a step, so
 * the order of steps within a test matters.
 */
#include "engine/geometry/TransformExtensions.h"
#include "engine/widgets/ProgressDisplay.h"
#include "engine/widgets/SegmentedBar.h"
#include "engine/widgets/UITabButton.h"
#include "playtest/ControlFinder.h"
#include "support/SceneTest.h"

namespace {

using Widgets = SceneTest;

TEST_F(Widgets, AGridCentresItsLastLine)
{
    Load(R"(GridSizeForOrientation {
        width: 340
        portraitCellSize: Qt.size(100, 50)
        landscapeCellSize: Qt.size(50, 50)
        spacing: Qt.size(10, 10)
        Repeater { model: 7; Item { objectName: "cell" } }
    })");
    // Three cells of 100 with gaps of 10 take 320 of 340, which leaves 10 on either side. Cell 6
    // is alone on the third line, at (340 - 100) / 2 = 120.
    EXPECT_EQ(player.Find("cell[3]").position(), QPointF(10, 60));
    EXPECT_EQ(player.Find("cell[6]").position(), QPointF(120, 120));
    player.Resize({960, 540});
    // In landscape five cells of 50 fit, as six would need 350. Cells 5 and 6 share the last line:
    // (340 - 110) / 2 = 115.
    EXPECT_EQ(player.Find("cell[5]").position(), QPointF(115, 60));
}

TEST_F(Widgets, ATapOnATabClosesTheOtherAndOpensIt)
{
    Load(R"(Row { UITabButtonView { text: "a"; startsOn: true } UITabButtonView { text: "b" } })");
    auto& first = static_cast<UITabButton&>(player.Find("UITabButton[0]"));
    auto& second = static_cast<UITabButton&>(player.Find("UITabButton[1]"));
    std::string heard;
    const Lifetime lifetime;
    first.OnTabClose.Listen(lifetime, [&] { heard += "close "; });
    second.OnTabOpen.Listen(lifetime, [&] { heard += "open "; });
    player.Tap(second);
    // The tab is open by now, so the second tap must add nothing to what was heard.
    player.Tap(second);
    EXPECT_EQ(heard, "close open ");
}

TEST_F(Widgets, BarsCutAndClampTheirValues)
{
    auto& bar = Load<SegmentedBar>("SegmentedBarView {}");
    bar.SetProgress(0.59f);
    EXPECT_EQ(*bar.filledSegments, 2);
    bar.SetProgress(1.5f);
    EXPECT_FALSE(player.Find("nextSegment").isVisible());

    auto& display = Load<ProgressDisplay>("ProgressDisplayView {}");
    // 1.4 is clamped to 1, 0.256 is rounded to two decimals, and 0.5 gets no trailing zero.
    for (const auto& [value, text] : {std::pair{1.4f, "1"}, {0.256f, "0.26"}, {0.5f, "0.5"}}) {
        display.SetValue(value);
        EXPECT_EQ(ControlFinder::TextOf(player.Find("progressText")), text);
    }
}

TEST_F(Widgets, AScrollArrowShowsOnlyWhileThereIsMoreBelow)
{
    Load(R"(Item {
        Flickable { id: list; objectName: "list"; width: 100; height: 100; contentHeight: 300 }
        UIScrollArrow { scrollRect: list }
    })");
    EXPECT_TRUE(player.Find("UIScrollArrow").isVisible());
    // 200 is the end of the list: 300 of content less the 100 in view.
    player.Find("list").setProperty("contentY", 200);
    EXPECT_FALSE(player.Find("UIScrollArrow").isVisible());
}

TEST_F(Widgets, TimedItemsHideAndRemoveThemselves)
{
    QQuickItem& notice = Load("DisableAfterSeconds { seconds: 2 }");
    // A QPointer turns null when its item is destroyed, so it can be tested afterwards; the notice
    // is merely hidden, and a plain reference to it stays valid.
    const QPointer<QQuickItem> flash = &Load("ImageShootEffect {}");
    const QPointer<QQuickItem> effect =
        &Load("DestroyAfterAnimation { animation: NumberAnimation { duration: 1500 } }");
    player.Wait(1200ms);
    EXPECT_TRUE(notice.isVisible() && !flash && effect);
    player.Wait(1s);
    EXPECT_TRUE(!notice.isVisible() && !effect);
}

TEST_F(Widgets, ARandomPlaceIsInsideTheBoundsAndClearOfTheOthers)
{
    using namespace TransformExtensions;
    const QQuickItem& bounds = Load("Item { x: 50; width: 200; height: 100; Item { width: 120; height: 100 } "
                                    "Item { objectName: 'item'; width: 40; height: 40 } }");
    QQuickItem& item = player.Find("item");
    const auto overlaps = [&] { return CheckForChildOverlaps(bounds, item); };
    EXPECT_FALSE(TryGetRandomPositionInBounds(bounds, item, overlaps, 0, engine.chance));
    EXPECT_TRUE(TryGetRandomPositionInBounds(bounds, item, overlaps, 100, engine.chance));
    // The bounds span 50 to 250 in the scene and the other child covers 50 to 170, which leaves a
    // free strip 80 wide from 170.
    EXPECT_TRUE(QRectF(170, 0, 80, 100).contains(GetWorldSpaceRect(item)));
}

} // namespace
