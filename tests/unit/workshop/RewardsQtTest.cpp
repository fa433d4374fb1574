/*
 * Plays through the workshop's ways of earning and spending: offline earnings, boosts, time warps
 * and the roulette wheel. The fixture loads a small scene, gives three currencies a production of
 * one a second and records the name of every analytics event raised. Tests move the clock or tap
 * buttons, then compare amounts, window texts and the recorded names. Whether the campaign is open
 * or an event runs is set on the neighbours object, which also counts the visits to the store.
 */
#include "core/analytics/AnalyticsEvents.h"
#include "core/crystals/CrystalsController.h"
#include "playtest/ControlFinder.h"
#include "support/SceneTest.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/links/CampaignLink.h"
#include "workshop/links/EventLink.h"
#include "workshop/links/EventTransitionLink.h"
#include "workshop/links/StoreOpener.h"
#include "workshop/roulette/UIRoulette.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"
#include "workshop/screen/MainUI.h"
#include "workshop/timewarp/UITimeWarpReceiveWindow.h"

#include <cmath>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stands in for the campaign, a timed event and the store.
class Neighbours : public Component,
                   public CampaignLink,
                   public EventLink,
                   public EventTransitionLink,
                   public StoreOpener {
public:
    // QML calls classBegin() on the components it creates; this one is a plain C++ member, so it
    // has to make the call itself.
    Neighbours() { classBegin(); }

    bool IsOpen() const override { return isCampaignOpen; }
    void OpenCampaignOfflineEarningsWindow() override { ++campaignWindows; }
    const TimedEvent* Current() const override { return timedEvent ? &*timedEvent : nullptr; }
    bool InEvent() const override { return timedEvent.has_value(); }
    void Open() override { ++storeVisits; }

    bool isCampaignOpen = false;
    std::optional<TimedEvent> timedEvent;
    int campaignWindows = 0;
    int storeVisits = 0;
};

class Rewards : public SceneTest {
protected:
    Rewards()
    {
        for (Currency* currency : {&cash, &coins, &medals}) {
            currency->BaseProduction = 1;
            currency->OfflineMaxTime = 10h;
            currency->OfflineProductionModifier = 1;
        }
        SavedState::Instance()->tutorialStep = SavedRecords::TUTORIAL_STEP_COUNT;
        // The handler takes any list of arguments, since the events differ in theirs, and keeps
        // the name alone. The order in the list is the order in which the events were raised.
        AnalyticsEvents::ForEach([this](auto& event) {
            event.Listen(listener, [this, name = event.name](const auto&...) { reports.emplace_back(name); });
        });
        Bind(cash);
    }

    // Production is set again after the load, so that an hour away stays worth 3600 whatever
    // production the load worked out from the stored parts.
    void LoadSave()
    {
        SaveData::Instance()->TryLoadPrefs({});
        cash.BaseProduction = 1;
    }

    void Bind(Currency& currency)
    {
        MainUI::Instance()->OnCurrencyBound.Raise(&currency);
        player.RunFrame();
    }

    // Each path is looked up just before its tap, so a later path may name a control that an
    // earlier tap brought up.
    void Tap(std::initializer_list<std::string_view> paths)
    {
        for (const std::string_view path : paths)
            player.Tap(player.Find(path));
    }

    std::string Text(std::string_view path) { return ControlFinder::TextOf(player.Find(path)); }

    // Members are built in this order: the neighbours exist before the scene that looks for them,
    // and the scene before the currencies taken from its controllers. The listener comes last and
    // so is destroyed first, which ends the recording before the list it writes to is gone.
    Neighbours neighbours;
    QQuickItem& root = Load(R"(Item {
        anchors.fill: parent
        CrystalsController {}
        CurrencyControllerView {}
        VehicleModelsManager {}
        SavedState {}
        SaveData {}
        AppPause {}
        AudioManager {
            sounds: ["ButtonSound", "BuyUpgradeCompleteSound", "MoneyEarnSound", "BoostUseSound", "WheelSpinSound",
                     "WheelRewardSound"]
        }
        MainUIView {}
        UITimeWarpReceiveWindowView {}
        AnimationPoolView {}
    })");
    Currency& cash = CurrencyController::Instance()->Cash();
    Currency& coins = CurrencyController::Instance()->Coins();
    Currency& medals = CurrencyController::Instance()->AddCurrency(
        "MEDALS",
        std::make_unique<SerializedCurrency>(
            clock, CurrencySetup{.freeBoost = {0, 2, 5min}, .purchasableBoosts = {{1, 4, 4min, 15}}}));
    CrystalsController& crystals = *CrystalsController::Instance();
    std::vector<std::string> reports;
    Lifetime listener;
};

TEST_F(Rewards, APauseIsLeftToStartUpUntilTheSaveIsLoaded)
{
    player.BeAway(1h);
    EXPECT_EQ(cash.OfflineAmount, 0);

    LoadSave();
    player.BeAway(1h);
    EXPECT_EQ(cash.OfflineAmount, 3600);
}

TEST_F(Rewards, ASaveMadeDuringAPauseLeavesThePauseToBePaidOnce)
{
    LoadSave();
    const DateTime pausedAt = clock.UtcNow();
    engine.Pause(pausedAt);
    clock.Advance(1h);
    SaveData::Instance()->Save();
    LoadSave();
    // The save was written an hour into the pause, yet it carries the pause's start. Had it
    // carried the time of writing, that hour would be lost to a game that ends before it resumes.
    EXPECT_EQ(SaveData::Instance()->LastTimeOffline(), pausedAt);
    EXPECT_EQ(cash.OfflineAmount, 0);

    engine.Resume();
    SaveData::Instance()->Save();
    LoadSave();
    EXPECT_EQ(SaveData::Instance()->LastTimeOffline(), pausedAt + 1h);
    // The hour is paid at the resume and comes back from the save as 3600; paying it again at the
    // load would give 7200.
    EXPECT_EQ(cash.OfflineAmount, 3600);
}

TEST_F(Rewards, APauseEarnsCoinsInTheCampaignAndAnEventsCurrencyOnlyWhileItRuns)
{
    LoadSave();
    coins.BaseProduction = 1;
    neighbours.isCampaignOpen = true;
    player.BeAway(1h);
    EXPECT_EQ(coins.OfflineAmount, 3600);
    EXPECT_EQ(cash.OfflineAmount, 0);
    EXPECT_EQ(neighbours.campaignWindows, 1);

    neighbours.isCampaignOpen = false;
    neighbours.timedEvent = {
        .EventId = "winter", .CurrencyName = "MEDALS", .StartTime = clock.UtcNow() + 110min};
    player.BeAway(1h);
    EXPECT_EQ(medals.OfflineAmount, 0);

    // The event starts 110 minutes after the first pause ended, and the second pause used up 60 of
    // them. The third runs from minute 60 to minute 120, so ten minutes count for the event: 600
    // medals. Cash has two hours by then, shown as 7.2K.
    neighbours.timedEvent->IsStarted = true;
    player.BeAway(1h);
    EXPECT_EQ(Text("earningsDisplays[0]/_display"), "7.2K");
    EXPECT_EQ(Text("earningsDisplays[1]/_display"), "600");
    Tap({"UIOfflineEarnings/buyButton"});
    // The bought claim pays four times the 600 medals. The coins from the campaign are not part of
    // it and stay unclaimed.
    EXPECT_EQ(medals.Amount, 2400);
    EXPECT_EQ(coins.OfflineAmount, 3600);
    EXPECT_THAT(reports, ElementsAre("crystals_spend", "buy_offline_x4"));
}

TEST_F(Rewards, APlayerShortOfCrystalsIsShownTheStoreAndGetsNothing)
{
    LoadSave();
    crystals.SetCrystals(2);
    // With a free spin left the wheel would turn without asking for crystals.
    UIRoulette::Instance()->SetFreeSpins(0);
    Tap({"OpenBoostWindow", "UIBoostButton[1]/buyButton", "CloseBoostWindow"});
    Tap({"OpenTimeWarpWindow", "UIBuyTimeWarpButton/buyButton", "CloseTimeWarpWindow"});
    Tap({"OpenRouletteWindow", "buySpinButton", "CloseRouletteWindow"});
    player.BeAway(1h);
    Tap({"UIOfflineEarnings/buyButton"});

    // One visit for each refused purchase: the boost, the time warp, the spin and the multiplied
    // offline earnings.
    EXPECT_EQ(neighbours.storeVisits, 4);
    EXPECT_EQ(crystals.Crystals(), 2);
    EXPECT_EQ(cash.InventoryBoosts()[0].Count, 0);
    EXPECT_EQ(cash.PendingAmount, 0);
    EXPECT_EQ(cash.OfflineAmount, 3600);
    EXPECT_FALSE(UIRoulette::Instance()->isSpinning);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Rewards, TheWindowsFollowAnEventsCurrencyAndItsPresentProduction)
{
    crystals.SetCrystals(25);
    neighbours.timedEvent = {.EventId = "winter", .CurrencyName = "MEDALS", .IsStarted = true};
    Bind(medals);
    Tap({"OpenBoostWindow", "UIBoostButton[1]/buyButton", "UIBoostButton[1]/useButton"});
    // This currency has one free and one purchasable boost, which take up buttons 0 and 1.
    EXPECT_FALSE(player.Find("UIBoostButton[2]").isVisible());

    // Production changes after the currency was bound, so a window that had kept the old figure
    // would show 3.6K in place of 36K.
    medals.BaseProduction = 10;
    Tap({"CloseBoostWindow", "OpenTimeWarpWindow", "UIBuyTimeWarpButton/buyButton"});
    EXPECT_EQ(Text("UIBuyTimeWarpButton/receiveText"), "36K");
    EXPECT_THAT(reports, ElementsAre("event_buy_boost", "crystals_spend", "event_use_boost",
                                     "event_use_timewarp", "crystals_spend"));

    // Further warps that arrive before the result is closed lose nothing, whatever their currency.
    UITimeWarpReceiveWindow::Instance()->Open(medals, 100);
    UITimeWarpReceiveWindow::Instance()->Open(coins, 50);
    Tap({"UITimeWarpReceiveWindow/Close"});
    // The amount passed to Open is multiplied by the currency's production: 36,000 from the bought
    // warp and 100 times 10 make 37,000 medals, while coins get 50 times 1.
    EXPECT_EQ(medals.Amount, 37'000);
    EXPECT_EQ(coins.Amount, 50);
}

TEST_F(Rewards, TheWheelStopsOnThePrizeThatItPays)
{
    UIRoulette& roulette = *UIRoulette::Instance();
    player.frameLength = 1s;
    std::set<int> seen;
    // The loop ends once every segment has come up. The limit of 200 spins keeps a segment that
    // never comes up from running the test forever; the count after the loop then fails.
    for (int spin = 0; spin < 200 && std::ssize(seen) < roulette.prizes.size(); ++spin) {
        crystals.SetCrystals(roulette.spinCost);
        roulette.SetFreeSpins(0);
        roulette.OnBuyClick();
        // A second click while the wheel turns must neither charge nor start another spin, so the
        // crystals are expected to stay at 100 plus the prize.
        crystals.SetCrystals(100);
        roulette.OnBuyClick();
        ASSERT_TRUE(player.WaitUntil([&] { return !roulette.isSpinning; }, 5s));

        // The wheel's rotation is turned into the angle that lies under the pointer. A rotation of
        // 1170 leaves 90, which gives 270 and segment 6; the outer fmod turns the 360 that comes
        // from a full turn back into 0.
        const double atPointer =
            std::fmod(360 - std::fmod(player.Find("UIRoulette/arrow").rotation(), 360), 360);
        // An angle just below 360 rounds to 8, which the modulo brings back to segment 0.
        const int segment = static_cast<int>(std::lround(atPointer / 45)) % 8;
        // The remainder is measured from the nearest multiple of 45, so 359.999 counts as 0.001
        // off and not as 44.999.
        ASSERT_NEAR(std::remainder(atPointer, 45), 0, 0.01);
        seen.insert(segment);

        const QVariantMap prize = roulette.prizes[segment].toMap();
        // Gives 0 for a prize of another type, so the checks below also prove that nothing but the
        // prize was paid.
        const auto amountOf = [&](UIRoulette::PrizeType type) {
            return prize["prizeType"].toInt() == type ? prize["prizeAmount"].toInt() : 0;
        };
        EXPECT_EQ(crystals.Crystals(), 100 + amountOf(UIRoulette::CRYSTALS));
        EXPECT_EQ(UIRoulette::FreeSpins(), amountOf(UIRoulette::SPINS));
        EXPECT_EQ(cash.PendingAmount, amountOf(UIRoulette::TIME_WARP));
        const QString icon = prize["icon"].toString();
        // The multiplier stands after the seven characters of "boost-x", so "boost-x2" would give
        // 2; with any other prize no boost may be running.
        EXPECT_EQ(cash.BoostController.CombinedBoost(), icon.startsWith("boost-x") ? icon.mid(7).toInt() : 1);

        // The next spin's checks count on an empty pending amount and on no boost left from this
        // one, hence the closed window and the minute that passes.
        UITimeWarpReceiveWindow::Instance()->Close();
        clock.Advance(1min);
    }
    EXPECT_EQ(std::ssize(seen), roulette.prizes.size());
}

} // namespace
