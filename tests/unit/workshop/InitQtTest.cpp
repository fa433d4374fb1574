/*
 * Boots the start scene and checks what came of it: the order of the steps, the number of requests
 * and the game that was loaded. A loopback host supplies the downloads, and its answers can be
 * changed between tries so that a step first fails and then succeeds. The slow services stand in
 * for sign-in and a timed event and note the order in which their steps end. Answers, stored
 * values and services have to be in place before the scene loads.
 */
#include "core/analytics/AnalyticsEvents.h"
#include "engine/files/Files.h"
#include "playtest/ControlFinder.h"
#include "support/HostedSceneTest.h"
#include "workshop/links/EventLink.h"
#include "workshop/links/EventStateLink.h"
#include "workshop/links/SignInLink.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedGame.h"
#include "workshop/startup/Init.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Each of its steps takes many frames.
class SlowServices : public Component, public SignInLink, public EventLink, public EventStateLink {
    Q_OBJECT

public:
    TimedEvent event{.EventId = "winter", .CurrencyName = "SNOW"};
    std::vector<std::string> steps;

private:
    using Done = std::function<void()>;

    const TimedEvent* Current() const override { return &event; }
    void LoadEvent(Done done) override { StartRoutine(Step("event", done)); }
    void Init(Done done) override { StartRoutine(Step("sign-in", done)); }
    void LoadEventState(Done done) override { StartRoutine(Step("state", done)); }
    void LoadTokens(Done done) override { StartRoutine(Step("tokens", done)); }
    void InitEventUI() override { steps.emplace_back("windows"); }

    // Name and callback are taken by value, because the coroutine outlives the call that started
    // it and references could dangle after the wait. The name is noted before done() runs, since
    // done() may start the next step.
    Routine Step(std::string name, Done done)
    {
        co_await Wait(2);
        steps.push_back(name);
        done();
    }
};

// The workshop's own start-up, against a host on loopback.
class StartUp : public HostedSceneTest {
protected:
    static constexpr char DOCUMENT[] = "/Android/marrowfield_construction.json";
    static constexpr char VEHICLE[] = "/assets/PanzerI.glb";

    StartUp()
    {
        qmlRegisterType<SlowServices>("Marrowfield.Test", 1, 0, "SlowServices");
        host.Publish(Files::Bundle() / "host");
        player.frameLength = 100ms;
    }

    void Start()
    {
        engine.LoadScene(QUrl("qrc:/qt/qml/Marrowfield/App/BootScene.qml"));
        player.WaitUntilLoaded();
    }

    // The message is read before the tap, because closing the popup starts the next try, which may
    // end in a popup with another text.
    std::string Retry()
    {
        const std::string message = UIPopup::Instance()->messageText->toStdString();
        player.Tap(player.Find("UIPopup/Close"));
        player.WaitUntilLoaded();
        return message;
    }
};

TEST_F(StartUp, EachPopupRetriesItsOwnStep)
{
    const Lifetime listener;
    std::vector<std::string> events;
    AnalyticsEvents::version.Listen(listener, [&](const std::string& text) { events.push_back(text); });
    AnalyticsEvents::download_start_vehicle.Listen(listener,
                                                   [&](const std::string& text) { events.push_back(text); });

    host.answers[DOCUMENT].status = 404;
    host.answers[VEHICLE].manner = CUT_OFF;
    Start();
    host.answers[DOCUMENT].status = 200;
    EXPECT_THAT(Retry(), StartsWith("Game data unavailable."));
    host.answers[VEHICLE].manner = WHOLE;
    EXPECT_THAT(Retry(), StartsWith("Content update failed."));

    EXPECT_TRUE(log.Contains("OnVehicleCreated"));
    // One request got the 404 and one succeeded; the retry after the vehicle's failure does not
    // fetch the document again.
    EXPECT_EQ(host.CountRequests(DOCUMENT), 2);
    EXPECT_THAT(events, ElementsAre(testing::EndsWith(".7"), "PanzerI", "PanzerI"));
}

TEST_F(StartUp, WaitsForEachServiceAndShowsTheSavedGame)
{
    auto& services = Load<SlowServices>("import Marrowfield.Test\nSlowServices {}");
    const DateTime lastSave = clock.UtcNow() - 30min;
    services.event.StartTime = lastSave + 20min;
    engine.store.SetString("TIME", std::to_string(Ticks(lastSave)));
    engine.store.SetString("OPEN_VEHICLES", "1,2,3,4,5,6,7,8,9,10");
    engine.store.SetString("BUILT_PARTS_PANZER1", "250");
    engine.store.SetString("UPGRADES_PANZER1", "0");
    Start();

    // InitEventUI adds its entry at once, so "windows" would stand earlier in the list if start-up
    // did not wait for the tokens.
    EXPECT_THAT(services.steps, ElementsAre("event", "sign-in", "state", "tokens", "windows"));
    EXPECT_EQ(ControlFinder::TextOf(player.Find("UIBuildItem[0]/itemStageText")), "250/1000");
    const SavedGame game = SavedGame::Find();
    EXPECT_EQ(game.state.team.VehicleAtPosition(1), VehicleType::TIGER2);
    EXPECT_EQ(game.state.team.GetVehiclePosition(VehicleType::ISU152), -1);

    Currency* snow = game.currencies.GetCurrency("SNOW");
    // The save is 30 minutes old and the event began 20 minutes after it, so cash was away for 30
    // minutes and SNOW for 10. Comparing the difference keeps the time spent loading out of the
    // result.
    EXPECT_EQ(game.cash.OfflineTime - snow->OfflineTime, 20min);
    EXPECT_THAT(Init::GetConstructionCurrencies(), ElementsAre(&game.cash));
    // The list is worked out at the call, so the flag counts without another load.
    services.event.IsStarted = true;
    EXPECT_THAT(Init::GetConstructionCurrencies(), ElementsAre(&game.cash, snow));
}

} // namespace

#include "InitQtTest.moc"
