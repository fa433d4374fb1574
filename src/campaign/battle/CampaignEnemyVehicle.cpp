/*
 * Moves one enemy down the field, lets its guns fire, takes taps from the player and drops a prize
 * when it dies. Update runs once a frame with the team as targets: it drives first, then tests the
 * two lines, and these decide whether the guns hold, fire straight ahead or aim. The ground
 * scrolls the enemy through MoveBy as well, so the limits there hold for both kinds of motion.
 * Taps and hits both end in SetHealth, which calls OnDeath.
 */
#include "campaign/battle/CampaignEnemyVehicle.h"

#include "campaign/battle/Battlefield.h"
#include "campaign/battle/Field.h"
#include "core/currency/Currency.h"
#include "vehicles/design/GameDesign.h"

#include <algorithm>

namespace {

// A level beyond the table, saved under a longer one, counts as its last row.
BigNumber TapDamage(int level)
{
    // A missing or empty table makes taps harmless. With 5 rows, level 7 reads row 4 and a
    // negative level reads row 0.
    const auto& table = GameDesign::TAP_TO_ATTACK;
    if (!table || table->empty())
        return BigNumber::ZERO;
    return (*table)[std::clamp(level, 0, static_cast<int>(table->size()) - 1)].Value;
}

} // namespace

CampaignEnemyVehicle::CampaignEnemyVehicle(const EnemyTemplate& prefab, Vec2 position, int serial,
                                           Battlefield& field)
    : CampaignVehicle(prefab, Side::ENEMY, position, field), prefab(prefab), serial(serial)
{
    CampaignVehicle::SetHealth(maxHealth);
}

bool CampaignEnemyVehicle::ReachedLineOfAttack() const
{
    // The position is the centre and y grows towards the team, so this tests the front edge. A
    // hull 100 long passes 150 once its centre is beyond 100.
    return position.y + prefab.size.y / 2 > Field::LINE_OF_ATTACK;
}

bool CampaignEnemyVehicle::ReachedLineOfDefense() const
{
    return position.y + prefab.size.y / 2 > Field::LINE_OF_DEFENSE;
}

void CampaignEnemyVehicle::Update(float frameTime, std::span<CampaignVehicle* const> targets)
{
    timeSinceHurt += frameTime;
    if (IsDead())
        return;
    if (moveToTarget)
        Drive(frameTime);
    // Worked out after driving, so Drive acts on the answer of the frame before, and a new enemy
    // stands still in its first update.
    moveToTarget = !ReachedLineOfDefense();
    // Stays set once the line is crossed. Until the enemy stops it has no target, so this is what
    // lets its guns fire on the move.
    if (ReachedLineOfAttack())
        for (Turret& gun : guns)
            gun.shootForwardIfNoTarget = true;
    UpdateGuns(frameTime, moveToTarget ? nullptr : FindNearest(targets, Field::REACH));
}

void CampaignEnemyVehicle::MoveBy(Vec2 step)
{
    // One unit past the line, because ReachedLineOfDefense asks for strictly more. A hull 100 long
    // stops with its centre at 506 and its front at 556, beyond 555.
    const float justOverTheLine = Field::LINE_OF_DEFENSE - prefab.size.y / 2 + 1;
    position.x = std::clamp(position.x + step.x, 0.f, Field::SIZE.x);
    position.y = std::clamp(position.y + step.y, Field::SPAWN_Y, justOverTheLine);
}

void CampaignEnemyVehicle::ApplyClickDamage()
{
    if (IsDead())
        return;
    field.host.PlaySound("TapToAttackSound");
    field.effects.Add({BattleEffect::Kind::TAP, position, prefab.size.Length() / 2});
    // Set anew and not added up, so quick taps hold the enemy for half a second after the last
    // one.
    clickMoveDelay = MOVE_DELAY_ON_CLICK;
    SetHealth(Health() - TapDamage(field.host.TapToAttackLevel()));
}

void CampaignEnemyVehicle::OnDeath()
{
    const BigNumber reward = BigNumber(prefab.killReward) * field.coins.BoostController.CombinedBoost();
    // SetHealth gets here only on the step from alive to dead, so further hits on a wreck leave no
    // second prize.
    field.prizes.emplace_back(reward, position);
    CampaignVehicle::OnDeath();
}

void CampaignEnemyVehicle::Drive(float frameTime)
{
    if (clickMoveDelay > 0)
        clickMoveDelay -= frameTime;
    else
        MoveBy(prefab.speedDirection.Normalized() * prefab.speedMagnitude * frameTime);
}
