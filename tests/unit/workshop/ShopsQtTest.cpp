/*
 * Starts the whole game from a few stored values and buys in its shops. Purchases call the item's
 * click handler directly, so they go through even when a button would be greyed out, and the
 * handler itself has to refuse what cannot be paid. Results are read from the cash currency and
 * from the parts of the vehicle on show. Further tests cover which rows a list draws, items that
 * vanish at their last step, and two quick changes of vehicle.
 */
#include "core/analytics/AnalyticsEvents.h"
#include "engine/widgets/UITabButton.h"
#include "playtest/ControlFinder.h"
#include "support/SceneTest.h"
#include "vehicles/design/GameDesign.h"
#include "vehicles/look/ProgressController.h"
#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/choice/UIVehicleSelect.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SaveKeys.h"
#include "workshop/screen/MainUI.h"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;

class Shops : public SceneTest {
protected:
    // Stores the values first, since start-up reads them while the scene loads. Eight upgrade
    // levels suffice for the lists used here: surplus levels are ignored, but fewer levels than
    // parts would make the save unreadable.
    void Start(std::string_view builtParts)
    {
        engine.store.SetString(SaveKeys::TUTORIAL_STEP, "4");
        engine.store.SetString(SaveKeys::GetVehicleBuildPartsKey(VehicleType::PANZER1), builtParts);
        engine.store.SetString(SaveKeys::GetVehicleUpgradesKey(VehicleType::PANZER1),
                               builtParts.empty() ? "" : "0,0,0,0,0,0,0,0");
        engine.LoadScene(QUrl("qrc:/qt/qml/Marrowfield/App/BootScene.qml"));
        player.WaitUntilLoaded();
    }

    static Currency& Cash() { return CurrencyController::Instance()->Cash(); }
    static VehiclePartModel& Part(int index)
    {
        return ProgressController::Vehicle()->Model()->Parts.at(index);
    }

    // The cast is to a reference, so a control of another type ends the test with std::bad_cast
    // and not with a null pointer.
    template <class Item = ShopItem>
    Item& Find(std::string_view path)
    {
        return dynamic_cast<Item&>(player.Find(path));
    }
    bool IsShown(std::string_view path) { return ControlFinder::IsShown(player.Find(path)); }

    Lifetime lifetime;
};

TEST_F(Shops, APartReportsItsStartAndItsEndOnce)
{
    Start("");
    std::vector<std::string> events;
    AnalyticsEvents::start_item.Listen(lifetime, [&](auto name, int) { events.push_back("start " + name); });
    AnalyticsEvents::complete_item.Listen(lifetime, [&](auto name, int) { events.push_back("end " + name); });
    Cash().Amount = BigNumber("1T");
    // Worked out before the first tap, while the part is at stage 0, so it is the price of all
    // 1000 stages.
    const BigNumber expected = Cash().Amount - Part(0).CalculateBuildCost(1000);

    // There are more taps than the part needs; those after its end must cost nothing and report
    // nothing.
    for (int tap = 0; tap < 12; ++tap)
        Find("UIBuildItem[0]").OnBuyButtonClick();

    EXPECT_THAT(events, ElementsAre("start PanzerI", "end PanzerI"));
    EXPECT_EQ(Cash().Amount, expected);
    EXPECT_EQ(Cash().BaseProduction, 1 + Part(0).Production());
}

TEST_F(Shops, WhatIsNotPaidIsNotGranted)
{
    Start("1");
    // The buttons still show what the last frame could afford.
    Cash().Amount = 0;
    for (const char* item : {"UIBuildItem[0]", "UIUpgradeItem[0]", "UIClickerShopItem",
                             "UIIncreaseOfflineEarningsItem", "UIIncreaseOfflineTimeItem"})
        Find(item).OnBuyButtonClick();

    EXPECT_EQ(Part(0).Stage(), 1);
    EXPECT_EQ(Part(0).UpgradeLevel(), 0);
    EXPECT_EQ(Cash().GeneratorProduction, GameDesign::DEFAULT_CLICKER_PRODUCTION);
    EXPECT_EQ(Cash().OfflineProductionModifier, GameDesign::OFFLINE_CASH_MULTIPLIER->front().Value);
    EXPECT_EQ(Cash().OfflineMaxTime, GameDesign::OFFLINE_CASH_TIME->front().Value);
}

TEST_F(Shops, APartsUpgradeTakesMoreThanItsPrice)
{
    Start("1");
    // The expected level doubles as the surplus over the price. With exactly the price the level
    // stays 0; with the smallest possible amount more it becomes 1.
    for (const int expectedLevel : {0, 1}) {
        Cash().Amount = Part(0).UpgradeCost() + BigNumber::FromRaw(expectedLevel);
        Find("UIUpgradeItem[0]").OnBuyButtonClick();
        EXPECT_EQ(Part(0).UpgradeLevel(), expectedLevel);
    }
}

TEST_F(Shops, TheNinthPartAsksForAReviewWhenItUnlocksButNotWhenItIsShownAgain)
{
    // The eighth part, at 900, is unfinished, and one purchase completes it, which unlocks the
    // ninth.
    Start("1000,2000,2000,2500,2000,2500,3000,900");
    int reviews = 0;
    MainUI::Instance()->OnReviewStepDue.Listen(lifetime, [&] { ++reviews; });
    Cash().Amount = BigNumber("1AA");
    player.RunFrame();
    Find("UIBuildItem[7]").OnBuyButtonClick();
    player.Wait(100ms);
    EXPECT_EQ(reviews, 1);

    // Choosing the vehicle on show again fills the shop anew with the ninth part already unlocked,
    // which must not ask a second time.
    UIVehicleSelect::Instance()->OnVehicleSelect(*ProgressController::Vehicle()->Model());
    player.Wait(2s);
    EXPECT_EQ(reviews, 1);
}

TEST_F(Shops, AnOfflineUpgradeAtItsLastRowIsNeitherShownNorSold)
{
    Start("");
    UIUpgradeShop& shop = *MainUI::Instance()->upgradeShop;
    shop.toggle->Select();
    const auto& rows = *GameDesign::OFFLINE_CASH_TIME;
    Cash().OfflineMaxTime = rows[rows.size() - 2].Value;
    // Twice the last row's cost leaves enough for a second purchase, so it is the end of the table
    // and not a lack of cash that has to stop it.
    Cash().Amount = rows.back().Cost * 2;
    shop.UpdateItems();

    shop.increaseOfflineTimeItem->OnBuyButtonClick();
    // Hiding and showing the special buttons must not bring the sold-out item back.
    shop.ShowSpecialButtons(false);
    shop.ShowSpecialButtons(true);
    shop.increaseOfflineTimeItem->OnBuyButtonClick();

    EXPECT_FALSE(IsShown("UIIncreaseOfflineTimeItem"));
    EXPECT_TRUE(IsShown("UIIncreaseOfflineEarningsItem"));
    EXPECT_EQ(Cash().OfflineMaxTime, rows.back().Value);
    EXPECT_EQ(Cash().Amount, BigNumber(rows.back().Cost));
}

// Rows out of the list's sight are left out of the picture, but for one beyond each edge; no row in sight may
// be, in either shop and wherever the list is scrolled to.
TEST_F(Shops, EveryRowInTheListsSightIsDrawnAndFewOthersAre)
{
    Start("1000,2000,2000,2500,2000,2500,3000,900");
    // Finds the child that carries the isInSight property, which is the one whose opacity tells
    // whether the row is drawn. Asking an object for a property it lacks gives an invalid value,
    // and a row without such a child gives null.
    const auto plateOf = [](const QQuickItem& item) {
        const QList<QQuickItem*> children = item.childItems();
        const auto plate = std::ranges::find_if(
            children, [](const QQuickItem* child) { return child->property("isInSight").isValid(); });
        return plate == children.end() ? nullptr : *plate;
    };
    for (const auto& [shop, row] :
         {std::pair{"UIBuildShop", "UIBuildItem"}, {"UIUpgradeShop", "UIUpgradeItem"}}) {
        dynamic_cast<UITabButton&>(player.Find(std::string(shop) + "/toggle")).Select();
        player.RunFrame();
        QQuickItem& list = player.Find(std::string(shop) + "/scroll");
        // The furthest the list can scroll. It has to exceed the list's own height, or too few
        // rows would be out of sight for the check to mean much.
        const double reach = list.property("contentHeight").toDouble() - list.height();
        ASSERT_GT(reach, list.height()) << shop;
        for (const double share : {0.0, 0.37, 1.0}) {
            list.setProperty("contentY", share * reach);
            player.RunFrame();
            int inSight = 0;
            int drawn = 0;
            // Rows are numbered without gaps, so the first index that is not found ends the loop.
            for (int index = 0; QQuickItem* item = player.TryFind(fmt::format("{}[{}]", row, index));
                 ++index) {
                // Hidden and collapsed rows take no part in either count.
                if (!item->isVisible() || item->height() == 0)
                    continue;
                const QQuickItem* plate = plateOf(*item);
                ASSERT_NE(plate, nullptr) << row << index;
                drawn += plate->opacity() > 0;
                // The row's rectangle is brought into the list's coordinates, where scrolling has
                // already been taken into account.
                if (item->mapRectToItem(&list, item->boundingRect()).intersects(list.boundingRect())) {
                    ++inSight;
                    EXPECT_EQ(plate->opacity(), 1) << shop << " at " << share << ": " << row << index;
                }
            }
            EXPECT_GT(inSight, 0) << shop << " at " << share;
            EXPECT_LE(drawn, inSight + 2) << shop << " at " << share;
        }
    }
}

TEST_F(Shops, ACoinUpgradeStartsOverWhenItIsShownAfterAPrestige)
{
    Start("");
    // Two rows, so a single purchase takes the item from the first value to the last and makes it
    // disappear.
    GameDesign::OFFLINE_COIN_MULTIPLIER = {{0, 0}, {0.125_dec, 100}};
    Currency& coins = CurrencyController::Instance()->Coins();
    coins.OfflineProductionModifier = 0;
    auto& item = Load<StepShopItem>("UIIncreaseOfflineCoinsProductionView { width: 500 }");
    item.OnBuyButtonClick();
    EXPECT_EQ(*item.valueText, "Current 12.5%");
    EXPECT_FALSE(ControlFinder::IsShown(item));

    // Showing an item that is already visible changes nothing in Qt, so it is hidden first. The
    // value drops to 0 in between, as after a prestige, and the item has to read it again when it
    // is shown.
    item.setVisible(false);
    coins.OfflineProductionModifier = 0;
    item.setVisible(true);
    // A value of 0 is written without a digit before the percent sign.
    EXPECT_EQ(*item.valueText, "Current % +12.5%");
    EXPECT_TRUE(ControlFinder::IsShown(item));
}

TEST_F(Shops, OfTwoVehicleChangesAtOnceTheLaterIsShown)
{
    Start("");
    // Both choices are made before a frame can run, so the second arrives while the first change
    // is still under way.
    for (const VehicleType type : {VehicleType::TIGER, VehicleType::BT7})
        UIVehicleSelect::Instance()->OnVehicleSelect(
            VehicleModelsManager::Instance()->VehicleModels().At(type));
    player.Wait(2s);

    EXPECT_EQ(ProgressController::Vehicle()->Type(), VehicleType::BT7);
    EXPECT_EQ(*Find<UIBuildItem>("UIBuildItem[1]").itemNameText, "Driver's Unit");
    // The list must not keep surplus rows; for this vehicle it ends before index 22.
    EXPECT_EQ(player.TryFind("UIBuildItem[22]"), nullptr);
}

} // namespace
