/*
 * Checks how many levels a balance buys at once and what they cost together, including the limits
 * that hold when price sets none.
 */
#include "campaign/garage/LevelUpOffer.h"

#include <gtest/gtest.h>

namespace {

class LevelUpOfferTest : public testing::Test {
protected:
    // Levels 1, 2, 3... cost 20, 40, 80...
    LevelUpOfferTest()
    {
        // The vehicle is already built when this body runs, so the expected costs rely on it
        // reading the design afterwards.
        design.BaseCampaignLevelCost = 10;
        design.CampaignLevelCostMultiplier = 2;
    }

    LevelUpOffer Most(int balance) const
    {
        return LevelUpOffer::For(vehicle, LevelUpOffer::AS_MANY_AS_AFFORDABLE, balance);
    }

    VehicleGameDesign design{"Test", VehicleCountry::AXIS, VehicleType::DEBUG, VehicleCategory::LIGHT};
    VehicleModel vehicle{design};
};

TEST_F(LevelUpOfferTest, OffersTheMostThatTheBalancePaysAndAtLeastOne)
{
    // The first n levels cost 20 * (2^n - 1) together. Four would cost 300, so 299 buys three for
    // 140.
    const struct {
        int balance, levels, cost;
    } cases[]{{0, 1, 20},    {20, 1, 20},       {59, 1, 20},       {60, 2, 60},
              {299, 3, 140}, {20459, 9, 10220}, {20460, 10, 20460}};
    for (const auto& expected : cases) {
        EXPECT_EQ(Most(expected.balance).levels, expected.levels) << expected.balance;
        EXPECT_EQ(Most(expected.balance).cost, expected.cost) << expected.balance;
    }
}

TEST_F(LevelUpOfferTest, StaysBoundedWhenLevelsCostNothing)
{
    design.BaseCampaignLevelCost = 0;
    EXPECT_EQ(Most(1).levels, LevelUpOffer::MOST_LEVELS_AT_ONCE);
    vehicle.CampaignLevel = VehicleModel::MAX_CAMPAIGN_LEVEL - 3;
    EXPECT_EQ(LevelUpOffer::For(vehicle, 100, 1).levels, 3);
    // At the top level even a free offer counts as unaffordable.
    vehicle.CampaignLevel = VehicleModel::MAX_CAMPAIGN_LEVEL;
    EXPECT_FALSE(Most(1).IsAffordable(1));
}

} // namespace
