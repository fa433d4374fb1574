#pragma once

#include "campaign/battle/Bullet.h"
#include "campaign/data/VehicleTemplate.h"

#include <functional>
#include <optional>

struct Battlefield;

// A gun on a vehicle. It reloads, turns to its target and fires.
class Turret {
public:
    // A muzzle flash lasts this long, and a shot during one makes no flash or sound of its own.
    static constexpr float SHOOT_EFFECT_TIME = 0.14f;

    Turret(const GunTemplate& prefab, Side side, Battlefield& field);

    const GunTemplate& Prefab() const { return prefab; }
    const std::string& Id() const { return prefab.id; }
    float ReloadSpeed() const { return prefab.baseReloadSpeed; }
    // From 0 right after a shot to 1 when ready.
    float ReloadProgress() const;
    // Null for a damage type that has no bullet.
    const BulletTemplate* BulletPrefab() const { return bulletPrefab; }
    float Angle() const { return angle; }
    float AngleToTargetDiff() const { return angleToTargetDiff; }
    float ShootEffectAge() const { return shootEffectAge; }
    // Both from the vehicle's centre.
    Vec2 MountOffset() const { return mountOffset; }
    Vec2 MuzzleOffset() const { return mountOffset + prefab.muzzle.Rotated(angle); }

    void Update(float frameTime, Vec2 vehiclePosition, std::optional<Vec2> target);
    // Fires without touching the reload.
    void Shoot(Vec2 vehiclePosition, Vec2 aimPoint);
    void ForceTurnToTarget(Vec2 vehiclePosition, Vec2 target);

    BigNumber Damage;
    // Asked at every shot, so that a level-up counts at once.
    std::function<BigNumber()> extraDamage;
    bool shootForwardIfNoTarget;

private:
    void TurnToTarget(Vec2 vehiclePosition, Vec2 target, float maxTurn);

    const GunTemplate& prefab;
    Side side;
    Battlefield& field;
    const BulletTemplate* bulletPrefab;
    float angle;
    Vec2 mountOffset;
    float angleToTargetDiff = 0;
    float nextShotTime = 0;
    float shootEffectAge = SHOOT_EFFECT_TIME;
};

// The team faces up the field and the enemies down.
constexpr float FacingOf(Side side)
{
    return side == Side::PLAYER ? 0 : 180;
}
