/*
 * Checks the state a player changes on a vehicle: stages, upgrade levels, and the costs,
 * production, requirements and progress that follow from them. The tests share one BT7 vehicle,
 * built anew for each, and mostly work on its first part. Walk is a plain second way to work out
 * what a sum of money buys, against which the faster search is compared.
 */
#include "vehicles/models/VehicleModel.h"

#include "vehicles/design/RosterVehicleGameDesign.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The order of the members matters: vehicle is made from design, and first refers into vehicle.
struct VehicleModelTest : testing::Test {
    const BT7GameDesign design;
    VehicleModel vehicle{design};
    VehiclePartModel& first = vehicle.Parts[0];
};

// Buys stage after stage, for comparison with the search over running totals.
std::pair<int, BigNumber> Walk(const VehiclePartModel& part, const BigNumber& money)
{
    int count = 0;
    BigNumber total;
    for (int index = part.Stage(); index < part.StageCount(); ++index, ++count) {
        const BigNumber next = total + part.GameDesign.BuildCosts[index];
        // When the money does not cover even one stage, the price of that stage is returned with a
        // count of 0. At the last stage the loop does not run and both are 0.
        if (next > money)
            return {count, count > 0 ? total : next};
        total = next;
    }
    return {count, total};
}

} // namespace

TEST_F(VehicleModelTest, TheMaxAmountIsThatOfBuyingStageByStage)
{
    const BigNumber smallest = BigNumber::FromRaw(1);
    for (const int stage : {0, 1, 599, 998, 999, 1000}) {
        first.SetStage(stage);
        for (const int amount : {0, 1, 3, 400, 1000}) {
            const BigNumber cost = first.CalculateBuildCost(amount);
            // One smallest unit below and above a cost catches a search that is off by one at the
            // boundary. With amount 0 the first of these sums is negative.
            for (const BigNumber& money : {cost - smallest, cost, cost + smallest, cost * 1000}) {
                // price goes in as the money at hand and comes back as the cost of what it buys.
                BigNumber price = money;
                const int count = first.CalculateBuildAmount(price);
                EXPECT_EQ(std::pair(count, price), Walk(first, money))
                    << "stage " << stage << ", money " << money;
            }
        }
    }
}

TEST_F(VehicleModelTest, CostAndAddedProductionStopAtTheLastStage)
{
    first.SetStage(998);
    // Two stages are left at 998, so the amount has to be limited before it is added to the stage,
    // or the sum would overflow.
    EXPECT_EQ(first.CalculateBuildCost(INT32_MAX),
              first.GameDesign.BuildCosts[998] + first.GameDesign.BuildCosts[999]);
    EXPECT_EQ(first.CalculateBuildCost(-1), 0);
    EXPECT_EQ(first.CalculateAddedProduction(10), 2 * 1840);
}

TEST_F(VehicleModelTest, UpgradeBonusesDoNotAddUp)
{
    first.SetStage(500);
    // 500 stages at 1840 each give 920,000. Level 1 makes that 5% more and level 6 makes it 50%
    // more, each counted from the base. Level 7 adds nothing further.
    for (const auto& [level, production] :
         {std::pair{0, 920'000}, {1, 966'000}, {6, 1'380'000}, {7, 1'380'000}}) {
        first.SetUpgradeLevel(level);
        EXPECT_EQ(vehicle.Production(), production);
    }
    EXPECT_THROW(first.UpgradeCost(), std::out_of_range);

    first.ResetProgress();
    EXPECT_EQ(first.Progress(), 0);
    // The reset clears the upgrade level as well, so the first upgrade is on offer again.
    EXPECT_EQ(first.UpgradeCost(), 50'000);
}

TEST_F(VehicleModelTest, EveryArrivalAtTheLastStageIsAnnounced)
{
    const Lifetime lifetime;
    int finishes = 0;
    first.OnPartFinished.Listen(lifetime, [&] { ++finishes; });
    for (const int stage : {999, 1000, 1000, -5, 5000})
        first.SetStage(stage);
    // Both calls with 1000 count, and so does 5000, which is cut to 1000. The calls with 999 and
    // -5 do not.
    EXPECT_EQ(finishes, 3);
    EXPECT_EQ(first.Stage(), 1000);
}

TEST_F(VehicleModelTest, RequirementsAreFlaggedInTheOrderOfTheirText)
{
    // The first part has no requirements in its text but still gets one flag, which is true.
    EXPECT_THAT(vehicle.PartMetRequirements(first), ElementsAre(true));
    first.SetStage(500);
    vehicle.Parts[1].SetStage(249);
    EXPECT_THAT(vehicle.PartMetRequirements(vehicle.Parts[2]), ElementsAre(true, false));

    for (VehiclePartModel& part : std::span(vehicle.Parts).first(21))
        part.SetStage(part.StageCount());
    EXPECT_TRUE(vehicle.MeetsAllRequirements(vehicle.Parts[21]));
    vehicle.Parts[20].SetStage(3999);
    EXPECT_FALSE(vehicle.MeetsAllRequirements(vehicle.Parts[21]));
}

TEST_F(VehicleModelTest, OnlyWhatIsFinishedReadsExactlyOne)
{
    // In floats, 1 / 41 * 41 falls short of one.
    const VehiclePartGameDesign awkward(1, "Axles", 1, {}, 41, {}, {}, {});
    VehiclePartModel axles(1, awkward);
    axles.SetStage(41);
    EXPECT_EQ(axles.Progress(), 1.f);

    for (VehiclePartModel& part : vehicle.Parts)
        part.SetStage(part.StageCount());
    EXPECT_EQ(CalculateVehicleProgress(vehicle), 1.f);
    // One unfinished part must keep the result below one, however close it comes.
    vehicle.Parts[13].SetStage(4999);
    EXPECT_LT(CalculateVehicleProgress(vehicle), 1.f);
    // No parts means 0, not a division by zero.
    EXPECT_EQ(CalculateVehicleProgress(std::span<VehiclePartModel>()), 0);
}
