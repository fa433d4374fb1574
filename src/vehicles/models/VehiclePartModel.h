#pragma once

#include "engine/events/GenericGameEvent.h"
#include "vehicles/design/VehiclePartGameDesign.h"

// The player's progress on one part of one vehicle.
class VehiclePartModel {
public:
    // The production bonus of each upgrade level from 1 on. They do not add up.
    static constexpr std::array UPGRADE_PERCENTAGE{0.05_dec, 0.1_dec, 0.15_dec, 0.2_dec, 0.25_dec, 0.5_dec};

    VehiclePartModel(int id, const VehiclePartGameDesign& design) : Id(id), GameDesign(design) {}

    const std::string& Name() const { return GameDesign.Name; }
    const std::string& RequirementsText() const { return GameDesign.RequirementsText; }

    int Stage() const { return stage; }
    // Held within 0 and the stage count. Raises OnPartFinished at the stage count, even if it was there
    // already.
    void SetStage(int value);
    int StageCount() const { return GameDesign.StagesCount; }
    bool IsFinished() const { return stage == StageCount(); }
    // From 0 to exactly 1.
    float Progress() const;

    int UpgradeLevel() const { return upgradeLevel; }
    // Held within 0 and the highest level.
    void SetUpgradeLevel(int value);
    static constexpr int MaxUpgradeLevel() { return UPGRADE_PERCENTAGE.size(); }
    // Zero for an upgrade that is granted for an advertisement. Throws std::out_of_range at the highest
    // level.
    const BigNumber& UpgradeCost() const { return GameDesign.UpgradeCosts.at(upgradeLevel); }

    // Per second, of the built stages.
    BigNumber Production() const { return ProductionOf(stage); }
    // What the next stages would add, and what they cost. Neither counts beyond the last stage.
    BigNumber CalculateAddedProduction(int amount) const;
    BigNumber CalculateBuildCost(int amount) const;
    // How many next stages the money pays for. Overwrites the money with their price or, where it pays for
    // none, with the price of the next one.
    int CalculateBuildAmount(BigNumber& money) const;

    void ResetProgress();

    // From 1.
    const int Id;
    const VehiclePartGameDesign& GameDesign;
    GenericGameEvent<> OnPartFinished;

private:
    int LimitToRemainingStages(int amount) const;
    BigNumber ProductionOf(int stages) const;

    int stage = 0;
    int upgradeLevel = 0;
};
