#include "playtest/ControlFinder.h"
#include "support/SceneTest.h"

#include <string>

namespace {

// Windows that the test opens by name, as the game's components would, and a card that gives way.
class Windows : public SceneTest {
protected:
    Windows() { engine.windows.order = {"earnings", "daily"}; }

    void Open(const char* name, bool isOpen = true) { root.setProperty(name, isOpen); }

    // What is in sight once the window has closed and a frame has passed.
    std::string ShownAfterClosing(const char* name)
    {
        Open(name, false);
        player.RunFrame();
        return Shown();
    }

    // The names of the windows in sight, in the order of the scene.
    std::string Shown()
    {
        std::string names;
        for (const char* name : {"survey", "daily", "earnings", "popup", "card"}) {
            if (player.Find(name).isVisible())
                names += std::string(names.empty() ? "" : " ") + name;
        }
        return names;
    }

    QQuickItem& root = Load(R"(Item {
        id: root
        anchors.fill: parent
        property bool survey
        property bool daily
        property bool earnings
        property bool popup
        property bool card
        Dialog { objectName: "survey"; open: root.survey }
        Dialog { objectName: "daily"; open: root.daily }
        Dialog { objectName: "earnings"; open: root.earnings }
        Dialog { objectName: "popup"; open: root.popup; blocking: true }
        Item {
            objectName: "card"
            visible: root.card && turn.isShown
            WindowTurn { id: turn; name: "card"; yields: true; wanted: root.card }
        }
    })");
};

TEST_F(Windows, ThoseThatAskTogetherComeOneAtATimeInTheirOrder)
{
    Open("survey");
    Open("daily");
    Open("earnings");
    EXPECT_EQ(Shown(), "earnings");
    player.RunFrame();
    EXPECT_EQ(Shown(), "earnings");

    // The next comes on the frame after the one before has closed, and one that asks meanwhile waits too.
    Open("earnings", false);
    EXPECT_EQ(Shown(), "");
    player.RunFrame();
    EXPECT_EQ(Shown(), "daily");
    Open("earnings");
    player.RunFrame();
    EXPECT_EQ(Shown(), "daily");
    EXPECT_EQ(ShownAfterClosing("daily"), "earnings");
    EXPECT_EQ(ShownAfterClosing("earnings"), "survey");
}

TEST_F(Windows, WhatThePlayerOpensAndWhatMustBeAnsweredComeAtOnce)
{
    Open("daily");
    player.RunFrame();
    {
        const WindowQueue::InputScope tap(engine.windows);
        Open("survey");
        // A second window that the same tap opens waits, unless it comes before the first.
        Open("earnings");
    }
    EXPECT_EQ(Shown(), "daily earnings");
    Open("popup");
    EXPECT_EQ(Shown(), "daily earnings popup");

    Open("earnings", false);
    EXPECT_EQ(ShownAfterClosing("popup"), "daily");
    EXPECT_EQ(ShownAfterClosing("daily"), "survey");
}

TEST_F(Windows, TheCardGivesWayToAnyWindowAndComesBackAfterIt)
{
    Open("card");
    EXPECT_EQ(Shown(), "card");
    Open("survey");
    EXPECT_EQ(Shown(), "survey");
    player.RunFrame();
    {
        const WindowQueue::InputScope tap(engine.windows);
        Open("daily");
    }
    EXPECT_EQ(Shown(), "survey daily");

    Open("daily", false);
    EXPECT_EQ(ShownAfterClosing("survey"), "card");
    Open("card", false);
    EXPECT_EQ(Shown(), "");
}

// Faults of a scene that would pass unseen: a window that waits with no place in the order, and one that is
// hidden and shown again before it was ever out of sight.
TEST_F(Windows, WarnsOfAWindowWithoutAPlaceAndOfAFlicker)
{
    Open("daily");
    Open("survey");
    EXPECT_TRUE(log.Contains(R"(the window "survey" opens on its own, but the order has no place for it)"));
    EXPECT_FALSE(log.Contains(R"("daily" opens on its own)"));
    player.RunFrame();

    // Put aside and back within the frame in which the tap shows another: it flickers.
    {
        const WindowQueue::InputScope tap(engine.windows);
        Open("daily", false);
        Open("daily");
    }
    EXPECT_TRUE(log.Contains(R"(the window "daily" was hidden and shown again within a frame)"));

    // One that comes again a frame later was out of sight in between.
    const std::size_t lines = log.Lines().size();
    Open("daily", false);
    player.RunFrame();
    EXPECT_EQ(Shown(), "survey");
    Open("survey", false);
    Open("daily");
    player.RunFrame();
    EXPECT_EQ(Shown(), "daily");
    EXPECT_EQ(log.Lines().size(), lines);
}

// A window's rows are made when it is first shown, and kept when it closes.
TEST_F(SceneTest, AWindowMakesItsRowsWhenFirstShown)
{
    QQuickItem& root = Load(R"(Item {
        anchors.fill: parent
        property bool open
        Dialog {
            objectName: "window"
            open: parent.open
            Deferred {
                sourceComponent: Column {
                    Rectangle { objectName: "row"; implicitHeight: 50 }
                    UITabButtonView { text: "a" }
                }
            }
        }
    })");
    EXPECT_EQ(ControlFinder::Find(root, "window/row"), nullptr);

    // Opened in a frame, as a component would open it: what the rows' components show is ready to be drawn.
    root.setProperty("open", true);
    EXPECT_TRUE(static_cast<Component&>(player.Find("window/UITabButton")).IsActive());
    player.RunFrame();
    const QQuickItem* row = ControlFinder::Find(root, "window/row");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(ControlFinder::IsShown(*row));
    EXPECT_EQ(row->height(), 50);

    root.setProperty("open", false);
    player.RunFrame();
    EXPECT_EQ(ControlFinder::Find(root, "window/row"), row);
    EXPECT_FALSE(ControlFinder::IsShown(*row));
}

} // namespace
