#pragma once

#include "campaign/battle/CampaignVehicle.h"

class VehicleGameDesign;
class VehicleModel;

// One of the team. It is as strong as its workshop vehicle is built, and keeps its health in that vehicle's
// model.
class CampaignPlayerVehicle : public CampaignVehicle {
public:
    CampaignPlayerVehicle(const PlayerVehicleTemplate& prefab, VehicleModel& model, int slot, bool fullHealth,
                          Battlefield& field);

    // The tenths of the vehicle that are built, 0 to 10.
    static int CalculateBuildScale(const VehicleModel& model);
    // What health and repair are multiplied by at that scale.
    static BigNumber CalculateArmorIncrease(const VehicleModel& model, int scale);
    // Zero for a gun that the document did not tune.
    static BigNumber CalculateGunDamage(const VehicleGameDesign& design, int level, const std::string& gunId);

    VehicleType Type() const { return prefab.vehicleType; }
    const VehicleModel& Model() const { return model; }
    int Slot() const { return slot; }
    const BigNumber& Repair() const { return repair; }
    // Whether the coins reach beyond the next level at which the guns grow stronger.
    bool IsLevelUpIndicatorShown() const;

    // Below zero after an overkill.
    const BigNumber& Health() const override;
    void SetHealth(const BigNumber& value) override;

    void Update(float frameTime, std::span<CampaignVehicle* const> targets);
    void MoveToSlot(int newSlot);
    void ScaleToBuiltParts(bool addMissingHealth);
    void OnLevelUp();

private:
    static constexpr float HEAL_INTERVAL = 1;

    void Heal(float frameTime);

    const PlayerVehicleTemplate& prefab;
    VehicleModel& model;
    int slot;
    BigNumber repair;
    BigNumber nextUpgradeCost;
    float nextHeal = HEAL_INTERVAL;
};
