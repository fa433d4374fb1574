#include "support/SceneTest.h"

namespace {

struct SpotlightTest : SceneTest {
    // A shop down the right of a window on its side, or along the bottom of an upright one, with a row in it,
    // and a button beside it or in it.
    QQuickItem& scene = Load(R"(Item {
        anchors.fill: parent
        Rectangle {
            objectName: "shop"
            x: Stage.isLandscape ? parent.width - 540 : 0
            y: Stage.isLandscape ? 0 : parent.height * 0.6
            width: Stage.isLandscape ? 540 : parent.width
            height: parent.height - y
            Rectangle { objectName: "row"; x: 400; y: 60; width: 130; height: 60 }
        }
        Rectangle { objectName: "button"; x: parent.width - (Stage.isLandscape ? 650 : 110); y: 700; width: 100; height: 100 }
        Spotlight { objectName: "spotlight"; text: "Build the first." }
    })");

    QRectF Place(const char* path) { return RectOf(player.Find(path)); }
    static QRectF RectOf(const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); }
};

TEST_F(SpotlightTest, TheBubbleKeepsClearOfTheTargetAndOfTheShopWhereThereIsRoom)
{
    struct Case {
        QSize window;
        const char* target;
        bool clearOfShop;
    };
    // Upright, the shop spans the window, so a bubble over a button in it has nowhere else to go.
    for (const auto& [window, target, clearOfShop] :
         {Case{{1280, 720}, "row", true}, Case{{1280, 720}, "button", true}, Case{{540, 960}, "row", true},
          Case{{540, 960}, "button", false}}) {
        player.Resize(window);
        QQuickItem& spotlight = player.Find("spotlight");
        spotlight.setProperty("clearOf", QVariant::fromValue(&player.Find("shop")));
        spotlight.setProperty("target", QVariant::fromValue(&player.Find(target)));
        player.Wait(100ms);
        const QRectF bubble = Place("spotlight/bubble");
        EXPECT_FALSE(bubble.intersects(Place(target))) << target << " " << window.width();
        EXPECT_EQ(bubble.intersects(Place("shop")), !clearOfShop) << target << " " << window.width();
        EXPECT_TRUE(RectOf(scene).contains(bubble)) << target << " " << window.width();
    }
}

} // namespace
