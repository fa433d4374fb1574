/*
 * Runs the two kinds of special attack, which share a clock and a way to drop bombs. A subclass's
 * Update advances timeTraveled, works out how many bombs are due by now and calls DropBomb until
 * its own counter has caught up. Duration and amount are fixed at the start, while damage and
 * splash radius are read for each bomb.
 */
#include "campaign/battle/Ultimate.h"

#include "campaign/battle/Battlefield.h"
#include "campaign/battle/Field.h"
#include "campaign/data/CampaignData.h"
#include "engine/chance/Chance.h"
#include "vehicles/models/VehicleModel.h"

#include <algorithm>

namespace {

constexpr float FLIGHT_Y = 330;
// The plane starts and ends this far outside the field.
constexpr float RUN_UP = 200;

} // namespace

// The minimum duration keeps Progress from dividing by zero. ChooseTarget already uses prefab and
// field here, so nextTarget must stay declared after them.
Ultimate::Ultimate(const UltimateTemplate& prefab, const VehicleGameDesign& vehicle, Battlefield& field)
    : duration(std::max(vehicle.UltimateDuration, MIN_DURATION)),
      amount(std::clamp(vehicle.UltimateAmount, 0.f, MAX_AMOUNT)), prefab(prefab), vehicle(vehicle),
      field(field), nextTarget(ChooseTarget())
{
    field.host.PlaySound("UltimateLaunchSound");
}

float Ultimate::Progress() const
{
    return std::min(timeTraveled / duration, 1.f);
}

void Ultimate::DropBomb()
{
    // Looked up per bomb, so a level gained during the attack strengthens the bombs that follow.
    const int level = field.vehicleModel(vehicle.VehicleType).CampaignLevel;
    Bullet::Charge charge{vehicle.CalculateUltimateDamage(level), vehicle.UltimateSplashRadius, Side::PLAYER};
    field.bullets.emplace_back(*field.data.FindBullet(prefab.bombTypeName), std::move(charge), nextTarget,
                               nextTarget);
    field.host.PlayRandomSound(prefab.bombTypeName + "ShootSound");
    // Chosen only after the bomb is on its way, so that NextTarget names the following one.
    nextTarget = ChooseTarget();
}

Vec2 Ultimate::ChooseTarget()
{
    return prefab.bombPositions[field.chance.Below(prefab.bombPositions.size())];
}

Airstrike::Airstrike(const UltimateTemplate& prefab, const VehicleGameDesign& vehicle, Battlefield& field)
    : Ultimate(prefab, vehicle, field)
{
    field.host.PlaySound("BomberFlySound");
}

Vec2 Airstrike::PlanePosition() const
{
    return Lerp({Field::SIZE.x + RUN_UP, FLIGHT_Y}, {-RUN_UP, FLIGHT_Y}, Progress());
}

void Airstrike::Update(float frameTime)
{
    // With an amount of 10, a plane three quarters across the field has 7 bombs due. A long frame
    // drops several at once.
    timeTraveled += frameTime;
    // Counted by the way flown, so that the number of bombs does not depend on the length of the frames.
    const float shareBombed = std::clamp(1 - PlanePosition().x / Field::SIZE.x, 0.f, 1.f);
    for (; bombsDropped < static_cast<int>(shareBombed * amount); ++bombsDropped)
        DropBomb();
}

void Artillery::Update(float frameTime)
{
    timeTraveled += frameTime;
    // With an amount of 5 over 10 seconds, a shell is due every 2 seconds, the first after 2 and
    // not at once.
    for (; shotsFired < static_cast<int>(Progress() * amount); ++shotsFired)
        DropBomb();
}
