/*
 * Moves a bullet in short strides and sets it off once. Update first aims anew at a followed
 * vehicle, then after each stride looks for a vehicle in the way. A hit or the arrival shows the
 * impact and deals the damage, splash included. Sides are not compared here, so the caller must
 * pass only vehicles that this bullet may hurt.
 */
#include "campaign/battle/Bullet.h"

#include "campaign/battle/BattleEffects.h"
#include "campaign/battle/CampaignVehicle.h"
#include "campaign/battle/Field.h"

#include <algorithm>

namespace {

// Hits are looked for at least this often along the way, so that a long frame jumps over nobody.
constexpr float MAX_STRIDE = 20;
// Limits only the radius that is shown; the splash damage reaches its full radius.
constexpr float MAX_BLAST_RADIUS = 130;

} // namespace

Bullet::Bullet(const BulletTemplate& prefab, Charge charge, Vec2 position, Vec2 targetPosition)
    : prefab(&prefab), charge(std::move(charge)), position(position), targetPosition(targetPosition),
      angle((targetPosition - position).Angle())
{
}

Bullet::Bullet(const BulletTemplate& prefab, Charge charge, Vec2 position, const CampaignVehicle& target)
    : Bullet(prefab, std::move(charge), position, target.Position())
{
}

void Bullet::Update(float frameTime, std::span<CampaignVehicle* const> potentialTargets,
                    BattleEffects& effects)
{
    FollowTarget(potentialTargets);
    // A flight of 50 is made in strides of 20, 20 and 10, with a search after each. Going off ends
    // the loop and leaves the rest unflown.
    for (float flight = prefab->moveSpeed * frameTime; flight > 0 && !isTargetReached; flight -= MAX_STRIDE) {
        const Vec2 way = targetPosition - position;
        const float stride = std::min(flight, MAX_STRIDE);
        // A bullet already on its target counts as arriving, so Normalized is not called on a
        // vector without length.
        const bool arrives = way.Length() <= stride;
        position = arrives ? targetPosition : position + way.Normalized() * stride;
        distanceFlown += stride;

        CampaignVehicle* target = FindOverlapped(potentialTargets);
        if (target || arrives) {
            ShowImpact(effects);
            OnTargetReached(target, potentialTargets);
        }
    }
}

void Bullet::FollowTarget(std::span<CampaignVehicle* const> potentialTargets)
{
    if (!followed)
        return;
    const auto target = std::ranges::find(potentialTargets, followed);
    if (target == potentialTargets.end()) {
        // Forgotten for good: a vehicle that returns to the span later is not followed again. The
        // last targetPosition stays as the aim.
        followed = nullptr;
        return;
    }
    targetPosition = (*target)->Position();
    // Between two equal points there is no direction, so the old angle is kept.
    if (targetPosition != position)
        angle = (targetPosition - position).Angle();
}

CampaignVehicle* Bullet::FindOverlapped(std::span<CampaignVehicle* const> potentialTargets) const
{
    const FieldBox bounds{position, prefab->size};
    // When several vehicles overlap the bullet, the first in the span is hit, not the nearest.
    for (CampaignVehicle* vehicle : potentialTargets)
        if (!vehicle->IsDead() && vehicle->Bounds().Overlaps(bounds))
            return vehicle;
    return nullptr;
}

void Bullet::OnTargetReached(CampaignVehicle* target, std::span<CampaignVehicle* const> potentialTargets)
{
    // This ends the loop in Update, so the charge is spent only once.
    isTargetReached = true;
    if (target)
        target->Damage(charge.damage, prefab->typeName);
    if (charge.splashRadius <= 0)
        return;
    const float radius = charge.splashRadius * Field::SPLASH_SCALE;
    // The vehicle that was hit has had its damage already and is left out. The others take the
    // full damage, however far from the middle, if their position lies within the radius. After an
    // arrival without a hit, `target` is null and nobody is left out.
    for (CampaignVehicle* vehicle : potentialTargets)
        if (vehicle != target && !vehicle->IsDead() && (vehicle->Position() - position).Length() <= radius)
            vehicle->Damage(charge.damage, prefab->typeName);
}

void Bullet::ShowImpact(BattleEffects& effects) const
{
    using enum BattleEffect::Kind;
    const float splash = std::min(charge.splashRadius * Field::SPLASH_SCALE, MAX_BLAST_RADIUS);
    switch (prefab->look) {
    case BulletLook::TRACER: return effects.Add({IMPACT, position, 10});
    case BulletLook::SHELL:
        // The lower bound keeps a small or missing splash visible: without splash, a shell shows
        // an impact of 22.
        return effects.Add({splash > 0 ? BLAST : IMPACT, position, std::max(splash, 22.f)});
    case BulletLook::HEAVY_SHELL:
    case BulletLook::ROCKET: return effects.Add({BLAST, position, std::max(splash, 28.f)});
    case BulletLook::BOMB:
        // A scaled splash of 100 gives a scorch of 50 and an explosion of 64; no splash gives 30
        // and 44.
        effects.Add({SCORCH, position, std::clamp(splash, 30.f, 50.f)});
        return effects.Add({EXPLOSION, position, std::clamp(splash, 44.f, 64.f)});
    }
}
