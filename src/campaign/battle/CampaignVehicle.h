#pragma once

#include "campaign/battle/Turret.h"

#include <span>
#include <string_view>

// What the team's vehicles and the enemies have in common: a place, guns, health and death.
class CampaignVehicle {
public:
    virtual ~CampaignVehicle() = default;
    CampaignVehicle(const CampaignVehicle&) = delete;
    CampaignVehicle& operator=(const CampaignVehicle&) = delete;

    const Sprite& Hull() const { return prefab.hull; }
    float Facing() const { return FacingOf(side); }
    Vec2 Position() const { return position; }
    FieldBox Bounds() const { return {position, prefab.size}; }
    const std::vector<Turret>& Guns() const { return guns; }

    virtual const BigNumber& Health() const { return health; }
    virtual void SetHealth(const BigNumber& value);
    // Never below zero.
    const BigNumber& ShownHealth() const { return health; }
    const BigNumber& MaxHealth() const { return maxHealth; }
    bool IsDead() const { return isDead; }
    float TimeSinceHurt() const { return timeSinceHurt; }

    void Damage(const BigNumber& amount, std::string_view damageType);

protected:
    static constexpr float NEVER_HURT = 1000;

    CampaignVehicle(const VehicleTemplate& prefab, Side side, Vec2 position, Battlefield& field);

    virtual void OnDeath();

    // The first of equally near ones. Null when none is alive and within this distance up the field.
    const CampaignVehicle* FindNearest(std::span<CampaignVehicle* const> targets, float reach) const;
    void UpdateGuns(float frameTime, const CampaignVehicle* target);

    Battlefield& field;
    Vec2 position;
    std::vector<Turret> guns;
    BigNumber maxHealth;
    float timeSinceHurt = NEVER_HURT;

private:
    const VehicleTemplate& prefab;
    Side side;
    BigNumber health;
    bool isDead = false;
};
