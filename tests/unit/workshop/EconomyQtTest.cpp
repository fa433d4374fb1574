/*
 * Plays the workshop's economy in a loaded QML scene: crystals, cash and coins, production over
 * time, boosts, taps and the animations that go with them. Frames are run by hand with a chosen
 * length, so amounts of production can be worked out exactly. The first fixture puts the
 * controllers and displays on one screen. The second has two screens, to check where floating
 * texts go when one is hidden.
 */
#include "core/analytics/AnalyticsEvents.h"
#include "core/crystals/CrystalsController.h"
#include "support/SceneTest.h"
#include "vehicles/design/GameDesign.h"
#include "workshop/animations/AnimationPool.h"
#include "workshop/animations/CurrencyBurst.h"
#include "workshop/displays/UICurrencyAmountDisplay.h"
#include "workshop/displays/UICurrencyProductionDisplay.h"
#include "workshop/economy/CurrencyController.h"

#include <climits>
#include <set>

namespace {

class Economy : public SceneTest {
protected:
    // Some tests fill these static tables, and one relies on finding them empty.
    ~Economy() override
    {
        GameDesign::OFFLINE_CASH_TIME.reset();
        GameDesign::OFFLINE_CASH_MULTIPLIER.reset();
    }

    QString Text(std::string_view path) { return player.Find(path).property("text").toString(); }

    // The chosen frame length stays set on the player after the call.
    void RunFrames(int count, TimeSpan length)
    {
        player.frameLength = length;
        while (count-- > 0)
            player.RunFrame();
    }

    // Loading the scene creates the controllers, so this member has to stand before those that
    // call Instance().
    QQuickItem& root = Load(R"(Item {
        anchors.fill: parent
        CrystalsController {}
        CurrencyControllerView {}
        UICurrencyAmountDisplayView {}
        TopBarCrystals { x: 300 }
        UICurrencyProductionDisplayView { y: 50 }
        CurrencyGeneratorView { y: 500 }
        AnimationPoolView {}
    })");
    CurrencyController& currencies = *CurrencyController::Instance();
    Currency& cash = currencies.Cash();
    CrystalsController& crystals = *CrystalsController::Instance();
    AnimationPool& pool = *AnimationPool::Instance();
};

TEST_F(Economy, CrystalChangesAreReportedAndStayInRange)
{
    Lifetime sender;
    std::vector<std::string> reports;
    const auto report = [&](int before, int change, const std::string& reason) {
        reports.push_back(fmt::format("{} {} {}", before, change, reason));
    };
    AnalyticsEvents::crystals_add.Listen(sender, report);
    AnalyticsEvents::crystals_spend.Listen(sender, report);

    // The balance starts at 10 and becomes 15. Spending 16 or -1 is refused without a report, and
    // spending exactly 15 is allowed.
    crystals.AddCrystals(5, "login_reward");
    EXPECT_FALSE(crystals.SpendCrystals(16, "buy_spin"));
    EXPECT_FALSE(crystals.SpendCrystals(-1, "buy_spin"));
    EXPECT_TRUE(crystals.SpendCrystals(15, "buy_spin"));
    EXPECT_EQ(Text("UICrystalsDisplay/_text"), "0");
    // Setting the balance directly is not reported.
    crystals.SetCrystals(INT_MAX - 1);
    EXPECT_THAT(reports, testing::ElementsAre("10 5 login_reward", "15 -15 buy_spin"));

    crystals.BuyCrystals(100);
    // Adding 100 to INT_MAX - 1 stops at INT_MAX instead of overflowing.
    EXPECT_EQ(crystals.Crystals(), INT_MAX);
}

TEST_F(Economy, EveryStretchOfProductionTimeIsCreditedOnce)
{
    cash.BaseProduction = currencies.Coins().BaseProduction = 10;
    currencies.currencyProducer->ProduceCurrency(cash);
    // 0.8 seconds have passed. Nothing is paid out before a full second has built up.
    RunFrames(2, 400ms);
    EXPECT_EQ(cash.Amount, 0);

    currencies.StopCurrencyProduction();
    RunFrames(10, 400ms);
    currencies.StartCurrencyProduction();
    RunFrames(1, 400ms);
    // The 4 seconds while stopped do not count, but the 0.8 from before are kept. With 0.4 more
    // that makes 1.2 seconds at 10 each, which is 12.
    EXPECT_EQ(cash.Amount, 12);
    RunFrames(150, 400ms);
    // 150 frames of 0.4 seconds are 60 seconds, so 600 is added.
    EXPECT_EQ(cash.Amount, 612);
    // Coins have a production rate too, but were not handed to the producer.
    EXPECT_EQ(currencies.Coins().Amount, 0);
}

TEST_F(Economy, OnlyOpenVehiclesProduce)
{
    std::vector<VehicleModel> vehicles;
    for (int index : {0, 1})
        vehicles.emplace_back(*GameDesign::VEHICLES()[index]).Parts[0].SetStage(3);
    // Neither vehicle is open yet, so the 1 is what construction yields without any.
    EXPECT_EQ(CurrencyController::CalculateConstructionCurrencyProduction(vehicles), 1);
    vehicles[1].IsOpen = true;
    EXPECT_EQ(CurrencyController::CalculateConstructionCurrencyProduction(vehicles),
              1 + vehicles[1].Production());
    EXPECT_GT(vehicles[1].Production(), 0);
}

TEST_F(Economy, DefaultsComeFromTheTablesThatHaveBeenRead)
{
    // Without the tables there are no defaults to take, and the reset throws.
    EXPECT_THROW(currencies.ResetDefaultCurrencies(), std::logic_error);
    GameDesign::OFFLINE_CASH_TIME = {{{2h, 0}}};
    GameDesign::OFFLINE_CASH_MULTIPLIER = {{{0.2_dec, 0}}};
    currencies.Coins().OfflineMaxTime = 5h;
    currencies.ResetDefaultCurrencies();
    EXPECT_EQ(cash.OfflineMaxTime, 2h);
    EXPECT_EQ(currencies.Coins().Amount, GameDesign::DEFAULT_COINS);
    // The reset sets the amount of coins but leaves their offline time alone.
    EXPECT_EQ(currencies.Coins().OfflineMaxTime, 5h);

    const Currency& medals =
        currencies.AddCurrency("MEDALS", CurrencyController::CreateConstructionCurrency());
    EXPECT_EQ(medals.Amount, GameDesign::DEFAULT_CASH);
    EXPECT_EQ(medals.OfflineProductionModifier, 0.2_dec);
    // A name can be added once. The refused second attempt leaves the first currency in place, at
    // the same address.
    EXPECT_THROW(currencies.AddCurrency("MEDALS", CurrencyController::CreateConstructionCurrency()),
                 std::invalid_argument);
    EXPECT_EQ(currencies.GetCurrency("MEDALS"), &medals);
    EXPECT_EQ(currencies.GetCurrency("coins"), nullptr);
    EXPECT_TRUE(log.Contains("No currency with name coins"));
}

TEST_F(Economy, CashBoostsHaveIconsAndIdsOfTheirOwn)
{
    // The set drops duplicates, so a boost that shares an id with another, or with 0 to 3, would
    // leave it short of nine.
    std::set<BoostId> ids{0, 1, 2, 3, cash.FreeBoost().Id};
    for (const InventoryBoost& boost : cash.InventoryBoosts()) {
        ids.insert(boost.Id);
        EXPECT_EQ(cash.GetBoostIcon(boost.Multiplier), "boost-x" + boost.Multiplier.ToString());
    }
    EXPECT_EQ(ids.size(), 9U);
}

TEST_F(Economy, TapsNeedACurrencyAndReuseTheirFloatingTexts)
{
    QQuickItem& button = player.Find("CurrencyGenerator/_generateButton");
    // No currency is set yet, so this tap only logs and earns nothing.
    player.Tap(button);
    EXPECT_TRUE(log.Contains("CurrencyGenerator script not initialized"));

    CurrencyController::GetCurrencyGenerator()->SetCurrency(cash);
    player.Tap(button);
    player.Tap(button);
    player.Wait(2s);
    player.Tap(button);
    // The three later taps bring 100 each.
    EXPECT_EQ(cash.Amount, 300);
    const auto texts = pool.findChildren<IconTextAnimationContainer*>();
    // Two quick taps need two texts. After two seconds both are free again, so the last tap reuses
    // the first and makes no third.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0]->isVisible());
    EXPECT_FALSE(texts[1]->isVisible());
}

TEST_F(Economy, TheProductionTextCarriesItsRemainderOver)
{
    Scene::Find<UICurrencyProductionDisplay>()->SetCurrency(cash);
    cash.BaseProduction = 1500;
    // The text is renewed once a second. These frames last 1.5 seconds, which leaves half a second
    // over.
    RunFrames(2, 750ms);
    EXPECT_EQ(Text("_productionText"), "1.5K / sec");
    cash.Prestige = 2;
    // One frame of 0.75 seconds is too short by itself. Only with the half second carried over
    // does the text change, now doubled by the prestige.
    RunFrames(1, 750ms);
    EXPECT_EQ(Text("_productionText"), "3K / sec");
}

TEST_F(Economy, AFlowFliesToTheCounterOfItsIconAndRemovesItself)
{
    // The burst is looked up anew on each call, because a finished one has removed itself.
    const auto destination = [] {
        const CurrencyBurst* burst = Scene::Find<CurrencyBurst>();
        return burst->mapToScene(*burst->destination);
    };
    pool.PlayCurrencyFlowAnimation("crystal");
    EXPECT_TRUE(player.Find("UICrystalsDisplay")
                    .contains(player.Find("UICrystalsDisplay").mapFromScene(destination())));
    player.Wait(2s);
    EXPECT_EQ(Scene::Find<CurrencyBurst>(), nullptr);

    // Animation names are case-sensitive, and an unknown one throws.
    EXPECT_THROW(pool.PlayEmitAnimation("coinanimation"), std::logic_error);
    pool.PlayEmitAnimation("CoinAnimation");
    EXPECT_EQ(*Scene::Find<CurrencyBurst>()->icon, "coins");
    EXPECT_EQ(destination(), player.Find("_currencyIcon").mapToScene({22, 22}));
}

// Two screens, each with its floats under its windows; the second is shown as the first is left.
class Screens : public SceneTest {
protected:
    // The constructor's body runs after the members below are set up, so the scene is already
    // loaded for this first frame.
    Screens() { player.RunFrame(); }

    // The workshop is hidden first, so the two screens are not visible together.
    void ShowCampaign()
    {
        workshop.setVisible(false);
        campaign.setVisible(true);
    }

    // A FloatLayer comes after its siblings and is therefore drawn above them. The pool stands
    // outside both screens and has to find the right layer itself.
    QQuickItem& root = Load(R"(Item {
        anchors.fill: parent
        CrystalsController {}
        CurrencyControllerView {}
        Item {
            objectName: "workshop"
            anchors.fill: parent
            Item { objectName: "buildItem"; x: 100; y: 300; width: 200; height: 80 }
            FloatLayer { objectName: "workshopFloats"; anchors.fill: parent }
        }
        Item {
            objectName: "campaign"
            anchors.fill: parent
            visible: false
            UICurrencyAmountDisplayView { objectName: "coinCounter" }
            FloatLayer { objectName: "campaignFloats"; anchors.fill: parent }
        }
        AnimationPoolView {}
    })");
    QQuickItem& workshop = player.Find("workshop");
    QQuickItem& campaign = player.Find("campaign");
    AnimationPool& pool = *AnimationPool::Instance();
};

TEST_F(Screens, AFloatStaysOnTheScreenItCameFrom)
{
    pool.PlayBuildAnimation("+1500", "cash", player.Find("buildItem"));
    const auto texts = pool.findChildren<IconTextAnimationContainer*>();
    ASSERT_EQ(texts.size(), 1);
    IconTextAnimationContainer* text = texts[0];
    // The text belongs to the layer of the screen that holds the item, so hiding the workshop
    // hides it too.
    EXPECT_EQ(text->parentItem(), &player.Find("workshopFloats"));
    EXPECT_TRUE(text->isVisible());

    ShowCampaign();
    EXPECT_FALSE(text->isVisible());
    // One that a hidden screen asks for is not played at all.
    player.Wait(2s);
    pool.PlayBuildAnimation("+1500", "cash", player.Find("buildItem"));
    EXPECT_FALSE(text->isPlaying);

    // A flight that no item starts goes to the screen that is shown.
    pool.PlayCurrencyFlowAnimation("coins");
    const CurrencyBurst* burst = Scene::Find<CurrencyBurst>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->parentItem(), &player.Find("campaignFloats"));
    pool.PlayEmitAnimation("CoinAnimation");
    // No frame has run since the flight began, so the first burst is still there beside the new
    // one.
    EXPECT_EQ(player.Find("campaignFloats").childItems().size(), 2);
}

TEST_F(Screens, ACounterShowsItsBalanceTheMomentItComesIntoSight)
{
    Currency& coins = CurrencyController::Instance()->Coins();
    coins.Amount = 123456;
    // The currency is set while the counter's screen is still hidden.
    Scene::Find<UICurrencyAmountDisplay>()->SetCurrency(coins);
    ShowCampaign();
    // No frame runs after the screen is shown, so the text must be right at once. 123.456K is cut
    // to two decimals, not rounded up to 123.46K.
    EXPECT_EQ(player.Find("coinCounter/_display").property("text").toString(), "123.45K");
}

} // namespace
