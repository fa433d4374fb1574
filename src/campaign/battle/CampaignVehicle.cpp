/*
 * Holds the rules of health, death and target choice that both sides share. Damage passes through
 * the virtual Health and SetHealth, so a derived class can keep the number elsewhere while the
 * death logic stays here. The guns live in this class and are handed a target, or none, by the
 * derived Update.
 */
#include "campaign/battle/CampaignVehicle.h"

#include "campaign/battle/Battlefield.h"

#include <fmt/format.h>

CampaignVehicle::CampaignVehicle(const VehicleTemplate& prefab, Side side, Vec2 position, Battlefield& field)
    : field(field), position(position), maxHealth(prefab.baseMaxHealth), prefab(prefab), side(side)
{
    guns.reserve(prefab.guns.size());
    for (const GunTemplate& gun : prefab.guns)
        guns.emplace_back(gun, side, field);
}

void CampaignVehicle::SetHealth(const BigNumber& value)
{
    // Compared with the stored health, which is never below zero. Lower values are ignored once
    // dead, but a higher one can bring the vehicle back.
    const bool decreasing = value < health;
    if (decreasing && isDead)
        return;

    // The flag changes before OnDeath runs, and the old flag makes sure that it runs once per
    // death.
    const bool wasDead = std::exchange(isDead, value <= BigNumber::ZERO);
    if (isDead && !wasDead)
        OnDeath();
    if (decreasing) {
        using enum BattleEffect::Kind;
        // Needs the old health, so the new one is stored last. Going from 20 to -30 shows a loss
        // of 50 and stores 0.
        field.effects.Add({side == Side::PLAYER ? PLAYER_DAMAGE : ENEMY_DAMAGE, position, 0, health - value});
        timeSinceHurt = 0;
    }
    health = isDead ? BigNumber::ZERO : value;
}

void CampaignVehicle::Damage(const BigNumber& amount, std::string_view damageType)
{
    SetHealth(Health() - amount);
    field.host.PlayRandomSound(fmt::format("{}Hit{}Sound", damageType, prefab.soundTypeName));
}

void CampaignVehicle::OnDeath()
{
    const float radius = prefab.size.Length() / 2;
    field.effects.Add({BattleEffect::Kind::SCORCH, position, radius});
    field.effects.Add({BattleEffect::Kind::EXPLOSION, position, radius});
    field.host.PlayRandomSound(prefab.soundTypeName + "KillSound");
}

const CampaignVehicle* CampaignVehicle::FindNearest(std::span<CampaignVehicle* const> targets,
                                                    float reach) const
{
    const CampaignVehicle* nearest = nullptr;
    float nearestDistance = 0;
    for (const CampaignVehicle* target : targets) {
        // The reach counts only up the field. From y 620 with a reach of 556.8, a target at 70 is
        // in and one at 60 is out, while anything further down always is in.
        if (target->isDead || position.y - target->position.y >= reach)
            continue;
        const float distance = (target->position - position).Length();
        if (!nearest || distance < nearestDistance) {
            nearest = target;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void CampaignVehicle::UpdateGuns(float frameTime, const CampaignVehicle* target)
{
    for (Turret& gun : guns)
        gun.Update(frameTime, position, target ? std::optional(target->position) : std::nullopt);
}
