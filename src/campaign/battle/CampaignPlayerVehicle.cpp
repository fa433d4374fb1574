/*
 * Ties a vehicle on the grid to its workshop model, which supplies its armour, gun damage and
 * health. The model holds the exact health while the base class holds a copy cut off at zero, and
 * SetHealth keeps the two in step. Maximum health, repair and the next upgrade cost are cached, so
 * ScaleToBuiltParts must follow a change in the build and OnLevelUp a change in the level. Each
 * frame a living vehicle heals, then fires at the nearest enemy.
 */
#include "campaign/battle/CampaignPlayerVehicle.h"

#include "campaign/battle/Battlefield.h"
#include "campaign/battle/Field.h"
#include "core/currency/Currency.h"
#include "vehicles/models/VehicleModel.h"

#include <algorithm>

CampaignPlayerVehicle::CampaignPlayerVehicle(const PlayerVehicleTemplate& prefab, VehicleModel& model,
                                             int slot, bool fullHealth, Battlefield& field)
    : CampaignVehicle(prefab, Side::PLAYER, Field::CellCenter(slot), field), prefab(prefab), model(model),
      slot(slot)
{
    // Comes first, since the full health given below is the maximum worked out here.
    ScaleToBuiltParts(false);
    for (Turret& gun : guns) {
        gun.Damage = BigNumber::ZERO;
        // Asked at every shot, so a new level or design counts at once. The model is held by
        // reference and must outlive the guns.
        gun.extraDamage = [&model, id = gun.Id()] {
            return CalculateGunDamage(model.GameDesign, model.CampaignLevel, id);
        };
    }
    if (fullHealth)
        model.CampaignHealth = maxHealth;
    // The base version alone, as the model already has this value. A stored health of zero or less
    // brings the vehicle in dead.
    CampaignVehicle::SetHealth(model.CampaignHealth);
    OnLevelUp();
}

int CampaignPlayerVehicle::CalculateBuildScale(const VehicleModel& model)
{
    // Cuts off the fraction: a progress of 0.37 gives 3.
    return static_cast<int>(CalculateVehicleProgress(model) * 10);
}

BigNumber CampaignPlayerVehicle::CalculateArmorIncrease(const VehicleModel& model, int scale)
{
    // Compounds per tenth: an increase of 1.5 at scale 2 gives 2.25.
    return BigNumber::Pow(model.GameDesign.ArmorIncrease, scale);
}

bool CampaignPlayerVehicle::IsLevelUpIndicatorShown() const
{
    return !IsDead() && nextUpgradeCost < field.coins.Amount;
}

const BigNumber& CampaignPlayerVehicle::Health() const
{
    return model.CampaignHealth;
}

void CampaignPlayerVehicle::SetHealth(const BigNumber& value)
{
    CampaignVehicle::SetHealth(value);
    // Stores the value uncut. A hit of 50 on 20 health leaves -30 here and 0 in the base, and
    // later gains must make up the 30 before the vehicle lives again.
    model.CampaignHealth = value;
}

void CampaignPlayerVehicle::Update(float frameTime, std::span<CampaignVehicle* const> targets)
{
    timeSinceHurt += frameTime;
    if (IsDead())
        return;
    Heal(frameTime);
    UpdateGuns(frameTime, FindNearest(targets, Field::REACH));
}

void CampaignPlayerVehicle::MoveToSlot(int newSlot)
{
    slot = newSlot;
    position = Field::CellCenter(slot);
}

void CampaignPlayerVehicle::ScaleToBuiltParts(bool addMissingHealth)
{
    // Starts from the base values each time, so repeated calls do not compound.
    const BigNumber factor = CalculateArmorIncrease(model, CalculateBuildScale(model));
    repair = BigNumber(prefab.baseRepair) * factor;
    const BigNumber previous = std::exchange(maxHealth, BigNumber(prefab.baseMaxHealth) * factor);
    // Only growth is handed on: when the maximum goes from 150 to 225, a vehicle at 60 goes to
    // 135.
    if (addMissingHealth && maxHealth > previous)
        SetHealth(Health() + maxHealth - previous);
}

void CampaignPlayerVehicle::OnLevelUp()
{
    const int level = model.CampaignLevel;
    nextUpgradeCost = model.GameDesign.CalculateCampaignLevelsCost(
        level, VehicleGameDesign::CalculateNextUpgradeLevel(level));
}

void CampaignPlayerVehicle::Heal(float frameTime)
{
    nextHeal -= frameTime;
    if (nextHeal > 0)
        return;
    // Starts a whole interval again, so even a long frame brings one repair at most.
    nextHeal = HEAL_INTERVAL;
    if (Health() < maxHealth)
        SetHealth(std::min(Health() + repair, maxHealth));
}

BigNumber CampaignPlayerVehicle::CalculateGunDamage(const VehicleGameDesign& design, int level,
                                                    const std::string& gunId)
{
    // Both tables must know the gun before its damage is worked out from them.
    const bool isTuned =
        design.BaseCampaignDamage.contains(gunId) && design.UpgradeDamageIncrease.contains(gunId);
    return isTuned ? design.CalculateCampaignDamage(level, gunId) : BigNumber::ZERO;
}
