/*
 * Tracks how far a part is built and upgraded, and derives production and prices from that and the
 * shared design. The setters clamp their input, and the forecasts start from the current stage.
 */
#include "vehicles/models/VehiclePartModel.h"

#include <algorithm>

void VehiclePartModel::SetStage(int value)
{
    // With 10 stages, 12 is stored as 10 and raises the event.
    stage = std::clamp(value, 0, StageCount());
    if (IsFinished())
        OnPartFinished.Raise();
}

float VehiclePartModel::Progress() const
{
    // A count times its rounded reciprocal can fall just short of one.
    return IsFinished() ? 1.f : 1.f / static_cast<float>(StageCount()) * static_cast<float>(stage);
}

void VehiclePartModel::SetUpgradeLevel(int value)
{
    upgradeLevel = std::clamp(value, 0, MaxUpgradeLevel());
}

BigNumber VehiclePartModel::CalculateAddedProduction(int amount) const
{
    return ProductionOf(LimitToRemainingStages(amount));
}

BigNumber VehiclePartModel::CalculateBuildCost(int amount) const
{
    if (GameDesign.BuildCosts.empty())
        Log::Error(Name() + " build parts broke.");
    return GameDesign.BuildCosts.Sum(stage, LimitToRemainingStages(amount));
}

int VehiclePartModel::CalculateBuildAmount(BigNumber& money) const
{
    const int count = GameDesign.BuildCosts.CountAffordable(stage, money);
    // Prices at least one stage, so money that is too little comes back as the next stage's price.
    money = GameDesign.BuildCosts.Sum(stage, std::max(count, 1));
    return count;
}

void VehiclePartModel::ResetProgress()
{
    SetUpgradeLevel(0);
    SetStage(0);
}

int VehiclePartModel::LimitToRemainingStages(int amount) const
{
    // At stage 8 of 10, a request for 5 gives 2.
    return std::clamp(amount, 0, StageCount() - stage);
}

BigNumber VehiclePartModel::ProductionOf(int stages) const
{
    const BigNumber base = GameDesign.Production * stages;
    // Level 2 reads index 1, so a base of 100 becomes 110.
    return upgradeLevel == 0 ? base : base + base * UPGRADE_PERCENTAGE[upgradeLevel - 1];
}
