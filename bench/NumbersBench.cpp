/*
 * Times three pieces of big-number arithmetic on their own, without a window or a running game:
 * writing a number in its short form, working out the largest purchase that a purse allows, and
 * pricing a run of campaign levels. The inputs are built before the timed loops, and the results
 * go through DoNotOptimize, without which the compiler could drop the work.
 */
#include "Budget.h"
#include "core/numbers/MathUtils.h"
#include "vehicles/design/GameDesign.h"
#include "vehicles/models/VehicleModel.h"

namespace {

void SuffixForm(benchmark::State& state)
{
    const BigNumber number("1234567890123456789012345678901.2345");
    for (auto _ : state)
        benchmark::DoNotOptimize(MathUtils::PrefixBigNumber(number));
}

// The dearest vehicle has the longest numbers. Each part gets the money for most of its stages.
void MaxAmounts(benchmark::State& state)
{
    const VehicleModel vehicle(*GameDesign::VEHICLES_BY_TYPE().at(VehicleType::TIGER2));
    std::vector<BigNumber> purses;
    for (const VehiclePartModel& part : vehicle.Parts)
        purses.push_back(part.CalculateBuildCost(part.StageCount()) * 0.7);

    for (auto _ : state) {
        for (const VehiclePartModel& part : vehicle.Parts) {
            // The call gets a copy, so every iteration starts from the same purse. Ids count from
            // 1 and the vector from 0: part 1 takes purses[0].
            BigNumber money = purses[part.Id - 1];
            benchmark::DoNotOptimize(part.CalculateBuildAmount(money));
            benchmark::DoNotOptimize(money);
        }
    }
}

void CampaignLevelsCost(benchmark::State& state)
{
    VehicleGameDesign design("Tank", VehicleCountry::AXIS, VehicleType::DEBUG, VehicleCategory::LIGHT);
    design.BaseCampaignLevelCost = BigNumber("2.5T");
    design.CampaignLevelCostMultiplier = 1.5;
    for (auto _ : state)
        benchmark::DoNotOptimize(design.CalculateCampaignLevelsCost(0, 1000));
}

const Budget SUFFIX_FORM("Suffix form of a number near 10^30", SuffixForm, 150ns);
const Budget MAX_AMOUNTS("MAX amount and price of all 22 parts", MaxAmounts, 20us);
const Budget CAMPAIGN_LEVELS_COST("Cost of 1,000 campaign levels", CampaignLevelsCost, 1ms);

} // namespace
