/*
 * Pins the vehicle tables and the campaign formulas to exact numbers. The table tests read the
 * shared roster, mostly through Part, which picks one part by vehicle type and number. The price
 * tests go from single stages up to one grand total, so a changed price fails the total even where
 * its stage is not listed. The campaign tests fill in a design of their own and leave the roster
 * alone.
 */
#include "vehicles/design/GameDesign.h"

#include "vehicles/design/ItemFormulaVehiclePartGameDesign.h"

#include <gmock/gmock.h>

using enum VehicleType;
using testing::ElementsAre;

namespace {

const VehiclePartGameDesign& Part(VehicleType type, int id)
{
    // Part ids count from 1 and the list from 0, so id 22 is entry 21. With 22 parts, an id of 0
    // or 23 makes at() throw.
    return *GameDesign::VEHICLES_BY_TYPE().at(type)->Parts.at(id - 1);
}

struct CampaignFormulas : testing::Test {
    VehicleGameDesign design{"Tank", VehicleCountry::AXIS, DEBUG, VehicleCategory::LIGHT};
};

} // namespace

TEST(VehicleType, ConvertsOnlyKnownNamesAndValues)
{
    EXPECT_EQ(NameOf(STUG3), "STUG3");
    EXPECT_EQ(AssetNameOf(STUG3), "StugIII");
    EXPECT_EQ(VehicleTypeFromInt(10), TIGER2);
    EXPECT_EQ(VehicleTypeFromInt(12), std::nullopt);
    EXPECT_EQ(VehicleTypeFromInt(-1), std::nullopt);
}

TEST(GameDesign, HoldsTheRosterInTheOrderOfItsTypes)
{
    ASSERT_EQ(GameDesign::VEHICLES().size(), 11U);
    int value = 0;
    for (const auto& design : GameDesign::VEHICLES()) {
        // The value goes up before the comparison, so the first design must have the type of value
        // 1 and the last that of 11.
        EXPECT_EQ(design->VehicleType, VehicleTypeFromInt(++value));
        ASSERT_EQ(design->Parts.size(), 22U);
        for (const auto& part : design->Parts)
            EXPECT_EQ(part->BuildCosts.size(), part->StagesCount);
    }
    EXPECT_EQ(GameDesign::VEHICLES_BY_TYPE().at(TIGER2)->PriceCoins, BigInteger::PowerOfTen(30));
    EXPECT_EQ(Part(TIGER2, 22).Production, BigNumber("1888645453146226688000000000000000"));
    EXPECT_EQ(Part(DEBUG, 7).BuildCosts.Sum(0, 1000), 101);
    EXPECT_EQ(Part(DEBUG, 7).UpgradeCosts, Part(BT7, 7).UpgradeCosts);
}

TEST(GameDesign, WritesRequirementsInTheirOrder)
{
    EXPECT_EQ(Part(BT7, 1).RequirementsText, "");
    EXPECT_EQ(Part(BT7, 5).RequirementsText, "1500 Driver's Unit / 1000 Ventilation / 500 Exhaust");
    EXPECT_EQ(Part(PANZER1, 5).RequirementsText, "700 Transmission / 400 Engine / 200 Driver's Unit");
    EXPECT_EQ(Part(PANZER1, 6).RequirementsText, "1500 Engine / 1000 Driver's Unit / 500 Radiator");
    EXPECT_EQ(Part(DEBUG, 5).RequirementsText, "1 Engine / 1 Exhaust / 1 Driver's Unit");
    EXPECT_EQ(Part(STUART, 22).RequirementsText, "All max");
    EXPECT_EQ(Part(T34, 22).RequirementsText, "Allmax");
}

TEST(GameDesign, PricesFollowTheCurvesAndTheLadder)
{
    // Stages count from 1 and BuildCosts from 0. Prices need not rise from stage to stage: the
    // first part of PANZER1 costs 1045.25 at stage 999 and 1020 at stage 1000.
    const std::tuple<VehicleType, int, int, const char*> stages[] = {
        {PANZER1, 1, 199, "45.56"},   {PANZER1, 1, 200, "46"},     {PANZER1, 1, 999, "1045.25"},
        {PANZER1, 1, 1000, "1020"},   {PANZER1, 8, 2, "1166.985"}, {PANZER1, 8, 3989, "225484210.5293"},
        {PANZER1, 11, 3990, "2260M"}, {BT7, 1, 2, "2043.732"},     {BT7, 1, 1000, "1549788"}};
    for (const auto& [type, id, stage, price] : stages)
        EXPECT_EQ(Part(type, id).BuildCosts[stage - 1], BigNumber(price));

    EXPECT_THAT(Part(PANZER1, 1).UpgradeCosts, ElementsAre(100, 500, 1500, 5000, 15000, 0));
    EXPECT_THAT(Part(BT7, 2).UpgradeCosts, ElementsAre(150000, 500000, 1500000, 5000000, 15000000, 0));
}

// Any change to a price changes this sum. After tuning on purpose, add up the last column of price-table.
TEST(GameDesign, AllPricesAddUpToTheKnownTotal)
{
    BigNumber total;
    for (const VehicleType type : BUILDABLE_VEHICLES) {
        for (const auto& part : GameDesign::VEHICLES_BY_TYPE().at(type)->Parts) {
            total += part->BuildCosts.Sum(0, part->StagesCount);
            for (const BigNumber& price : part->UpgradeCosts)
                total += price;
        }
    }
    EXPECT_EQ(total.Raw().ToString(), "10461437232658621871509044776958844640835182521644854619030");
}

TEST(GameDesign, RefusesAPartLongerThanItsCurve)
{
    for (const int end : {1, 2}) {
        const PartParameters part{
            .name = "Axles", .startMultiplier = 1, .endMultiplier = end, .stagesCount = 1001};
        // No price is read here, so the constructor itself has to refuse the count.
        EXPECT_THAT([&] { FirstItemFormulaVehiclePartGameDesign{part}; },
                    testing::ThrowsMessage<std::out_of_range>(
                        "stagesCount, Part: Axles has invalid stages count. Expected <= 1000 Actual = 1001"));
    }
}

TEST_F(CampaignFormulas, ARunOfLevelsCostsExactlyTheSumOfItsLevels)
{
    design.BaseCampaignLevelCost = 123.4567;
    design.CampaignLevelCostMultiplier = 1.07525;
    // The result is cut to four decimals at each step: 1.07525 becomes 1.0752, its square 1.1560,
    // and 123.4567 times that 142.7159. Unrounded arithmetic would give about 142.736.
    EXPECT_EQ(design.CalculateCampaignLevelCost(2), 142.7159);

    // A run leaves out its start and includes its end, so {3, 3} costs nothing and {-3, 4} adds up
    // levels -2 to 4.
    for (const auto& [start, end] : {std::pair{3, 3}, {0, 200}, {57, 90}, {-3, 4}}) {
        BigNumber sum;
        for (int level = start + 1; level <= end; ++level)
            sum += design.CalculateCampaignLevelCost(level);
        // Each level is cut to four decimals on its own, so a closed formula for the whole run has
        // to reproduce those cuts to match.
        EXPECT_EQ(design.CalculateCampaignLevelsCost(start, end), sum) << start << " to " << end;
    }
}

TEST_F(CampaignFormulas, DamageGrowsAtEveryLevelThatEndsInNine)
{
    design.BaseCampaignDamage["main"] = 10;
    design.UpgradeDamageIncrease["main"] = 2;
    design.BaseUltimateDamage = 1000;

    // Columns are level, next upgrade level, gun damage and ultimate damage. Level 48 has passed
    // 9, 19, 29 and 39, so the gun does 10 * 2^4 = 160. The ultimate starts at level 49. The next
    // upgrade lies strictly above the level, so 9 gives 19.
    const std::array<int, 4> cases[] = {{8, 9, 10, 0},       {9, 19, 20, 0},      {48, 49, 160, 0},
                                        {49, 59, 320, 1000}, {58, 59, 320, 1000}, {59, 69, 640, 3000}};
    for (const auto& [level, nextUpgrade, gun, ultimate] : cases) {
        EXPECT_EQ(VehicleGameDesign::CalculateNextUpgradeLevel(level), nextUpgrade);
        EXPECT_EQ(design.CalculateCampaignDamage(level, "main"), gun);
        EXPECT_EQ(design.CalculateUltimateDamage(level), ultimate);
    }
    EXPECT_THROW(design.CalculateCampaignDamage(0, "coaxial"), std::out_of_range);
}
