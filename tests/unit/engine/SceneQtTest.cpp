/*
 * Checks how the scene drives its components: the order of their lifecycle calls, their routines,
 * errors, animations and popups. Probes note each call in a shared list, which the tests compare
 * after running frames. Taps and waits go through the player, so time passes only as a test asks.
 */
#include "engine/popup/UIPopup.h"
#include "support/SceneTest.h"

using testing::ElementsAre;

namespace {

// Shared by the whole file because QML creates the probes; the Lifecycle fixture empties it before
// each test.
std::vector<std::string> calls;

class Probe : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void Fail() { RequireInitialized(false); }

    Routine Count()
    {
        for (;;) {
            Note("step");
            co_await NextFrame();
        }
    }

private:
    void Note(const char* call) { calls.push_back(objectName().toStdString() + call); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override
    {
        Note("frame");
        if (objectName() == "broken ")
            throw std::runtime_error("a broken frame");
    }
};

class Lifecycle : public SceneTest {
protected:
    Lifecycle()
    {
        qmlRegisterType<Probe>("Marrowfield.Test", 1, 0, "Probe");
        calls.clear();
    }

    QQuickItem& LoadProbes(const QByteArray& qml) { return Load("import Marrowfield.Test\n" + qml); }
    // Hands over the calls so far and leaves the list empty, so each check sees only what came
    // since the last.
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(Lifecycle, CallsComeInSceneOrderAndOnlyWhileActive)
{
    QQuickItem& root = LoadProbes(R"(Item {
        Probe { objectName: "a "; Probe { objectName: "b " } }
        Item { visible: false; Probe { objectName: "c " } }
    })");
    // The hidden probe is created but not enabled, and creation is finished for the whole scene
    // before the first enable.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "b create", "c create", "a enable", "b enable"));

    player.RunFrame();
    EXPECT_THAT(TakeCalls(), ElementsAre("a first", "b first", "a frame", "b frame"));

    static_cast<Probe*>(root.childItems()[0])->SetComponentEnabled(false);
    root.childItems()[1]->setVisible(true);
    player.RunFrame();
    // Switching off a component does not switch off the components inside it, so b still gets its
    // frame. Hiding an item, by contrast, holds back those inside it, as c showed until now.
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "c enable", "c first", "b frame", "c frame"));

    Scene::Destroy(&root);
    EXPECT_EQ(Scene::Find<Probe>(), nullptr);
    player.RunFrame();
    // No "a disable" comes here, since a was already disabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("a destroy", "b disable", "b destroy", "c disable", "c destroy"));
}

TEST_F(Lifecycle, ARoutineStepsOnceAFrameAndEndsWhenItsComponentIsHidden)
{
    auto& probe = static_cast<Probe&>(LoadProbes("Probe {}"));
    // A disabled component notes no frames, which leaves only the routine's steps in the list. Its
    // routines go on as long as it is visible.
    probe.SetComponentEnabled(false);
    calls.clear();
    probe.StartRoutine(probe.Count());
    player.RunFrame();
    probe.setVisible(false);
    probe.setVisible(true);
    player.RunFrame();
    // One step at the start and one in the first frame. Hiding ended the routine, and showing the
    // probe again does not revive it.
    EXPECT_THAT(calls, ElementsAre("step", "step"));
}

TEST_F(Lifecycle, AnErrorEndsOnlyItsOwnFrameStepOrHandler)
{
    LoadProbes(R"(Probe {
        id: broken
        objectName: "broken "
        property int extra
        Probe { objectName: "sound " }
        Button { objectName: "Fail"; onClicked: broken.Fail() }
    })");
    player.Tap(player.Find("Fail"));
    // This probe comes after the broken one in the scene and must get its frame all the same.
    EXPECT_THAT(calls, testing::Contains("sound frame"));
    EXPECT_TRUE(log.Contains("a broken frame"));
    // The extra property makes QML give the object a class name of its own, yet the message must
    // say plain Probe.
    EXPECT_TRUE(log.Contains("Probe script not initialized"));
}

TEST_F(SceneTest, AnimationsFollowGameTimeAndItsScale)
{
    const QQuickItem& item = Load("Item { NumberAnimation on x { from: 0; to: 100; duration: 100000 } }");
    player.Wait(10s);
    EXPECT_NEAR(item.x(), 10, 0.1);
    clock.SetTimeScale(5);
    player.Wait(10s);
    // The first 10 s move it by 10; the next 10 s at five times the speed add 50.
    EXPECT_NEAR(item.x(), 60, 0.1);
}

TEST_F(SceneTest, APopupCoversTheScreenAndRunsOnlyItsLatestAction)
{
    Load(R"(Item { anchors.fill: parent; Button { objectName: "below" } UIPopupView {} })");
    UIPopup::Instance()->Show("first", [] { ADD_FAILURE(); });
    // Closing must take the popup away before it runs the action, or the popup that the action
    // shows would vanish with it.
    UIPopup::Instance()->Show("second", [] { UIPopup::Instance()->Show("again"); });
    EXPECT_THROW(player.Tap(player.Find("below")), std::runtime_error);

    player.Tap(player.Find("UIPopup/Close"));
    EXPECT_EQ(*UIPopup::Instance()->messageText, "again");
    player.Tap(player.Find("UIPopup/Close"));
    EXPECT_NO_THROW(player.Tap(player.Find("below")));
}

} // namespace

#include "SceneQtTest.moc"
