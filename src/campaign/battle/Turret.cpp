/*
 * Turns a gun, counts down its reload and fires its bullets into the shared battlefield. Update
 * does this in a fixed order: turn, reload, test the aim, shoot. The turning leaves the angle
 * still missing in angleToTargetDiff, which decides whether the gun may fire.
 */
#include "campaign/battle/Turret.h"

#include "campaign/battle/Battlefield.h"
#include "campaign/battle/Field.h"
#include "campaign/data/CampaignData.h"

#include <algorithm>

Turret::Turret(const GunTemplate& prefab, Side side, Battlefield& field)
    : Damage(prefab.baseDamage), shootForwardIfNoTarget(prefab.shootForwardIfNoTarget), prefab(prefab),
      side(side), field(field), bulletPrefab(field.data.FindBullet(prefab.bulletTypeName)),
      angle(FacingOf(side)), mountOffset(prefab.mount.Rotated(angle))
{
}

float Turret::ReloadProgress() const
{
    // A reload of 2 with 0.5 left gives 0.75. A gun without reload time is always ready.
    return ReloadSpeed() > 0 ? std::max(1 - nextShotTime / ReloadSpeed(), 0.f) : 1;
}

void Turret::Update(float frameTime, Vec2 vehiclePosition, std::optional<Vec2> target)
{
    shootEffectAge = std::min(shootEffectAge + frameTime, SHOOT_EFFECT_TIME);
    if (target && prefab.turnSpeed > 0)
        TurnToTarget(vehiclePosition, *target, prefab.turnSpeed * frameTime);

    // Stops at zero, so waiting saves up no shots and an update fires one at most.
    nextShotTime = std::max(nextShotTime - frameTime, 0.f);
    const bool isAimed =
        target ? angleToTargetDiff <= prefab.targetingAngleThreshold : shootForwardIfNoTarget;
    if (nextShotTime > 0 || !isAimed)
        return;
    // Without a target the shot goes straight ahead, aimed a whole field height beyond the muzzle.
    const Vec2 forward = Vec2{0, -Field::SIZE.y}.Rotated(FacingOf(side));
    Shoot(vehiclePosition, target.value_or(vehiclePosition + MuzzleOffset() + forward));
    nextShotTime = ReloadSpeed();
}

void Turret::Shoot(Vec2 vehiclePosition, Vec2 aimPoint)
{
    if (!bulletPrefab)
        return;
    // The extra damage is asked for now, so the bullet keeps the strength it had when fired.
    Bullet::Charge charge{extraDamage ? Damage + extraDamage() : Damage, prefab.splashRadius, side};
    field.bullets.emplace_back(*bulletPrefab, std::move(charge), vehiclePosition + MuzzleOffset(), aimPoint);
    // A gun that fires faster than the effect lasts still sends every bullet, but starts no new
    // flash or sound until the last has ended.
    if (shootEffectAge >= SHOOT_EFFECT_TIME) {
        shootEffectAge = 0;
        field.host.PlayRandomSound(bulletPrefab->typeName + "ShootSound");
    }
}

void Turret::ForceTurnToTarget(Vec2 vehiclePosition, Vec2 target)
{
    // No difference exceeds 180 degrees, so this always completes the turn.
    TurnToTarget(vehiclePosition, target, 180);
}

void Turret::TurnToTarget(Vec2 vehiclePosition, Vec2 target, float maxTurn)
{
    const float wanted = (target - vehiclePosition - mountOffset).Angle();
    // Takes the shorter way round: from 170 to -170 the difference is 20, not -340. With a limit
    // of 5 the gun ends at 175 with 15 still missing.
    const float difference = std::remainder(wanted - angle, 360.f);
    const float turn = std::clamp(difference, -maxTurn, maxTurn);
    angle = std::remainder(angle + turn, 360.f);
    angleToTargetDiff = std::abs(difference - turn);
}
