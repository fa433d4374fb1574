#include "pacing/Battle.h"

#include "campaign/data/CampaignData.h"

namespace {

constexpr double PATIENCE = 150;
constexpr double TAP_INTERVAL = 1;
constexpr TimeSpan RETREAT = 5s;

} // namespace

Battle::Battle(const CampaignData& data, int levelId, Army& army, Chance& chance, Manner manner)
    : army(army), manner(manner),
      level(data.levels.at(levelId - 1).levelTemplate.value(),
            {data, army.team, std::bind_front(&Army::Model, &army), army.coins, chance, *this})
{
    for (const VehicleModel& vehicle : army.vehicles)
        if (vehicle.CampaignLevel >= VehicleGameDesign::UltimateOpenLevel)
            ultimates[vehicle.GameDesign.UltimateType] = &vehicle.GameDesign;
    level.StartLevel();
}

bool Battle::Win()
{
    while (!level.IsObjectiveComplete && !isLost && level.Time() < PATIENCE)
        Step();
    return level.IsObjectiveComplete;
}

bool Battle::Hold(double seconds)
{
    while (!isLost && level.Time() < seconds)
        Step();
    return !isLost;
}

void Battle::Step()
{
    if (manner.takesPart && level.Time() >= nextTap)
        TakePart();
    level.Update(manner.frameTime);
    army.clock.Advance(duration_cast<TimeSpan>(std::chrono::duration<double>(manner.frameTime)));
    if (isLost)
        army.clock.Advance(RETREAT);
}

void Battle::TakePart()
{
    nextTap += TAP_INTERVAL;
    CampaignEnemyVehicle* foremost = nullptr;
    for (const auto& enemy : level.SpawnedEnemies())
        if (!enemy->IsDead() && (!foremost || enemy->Position().y > foremost->Position().y))
            foremost = enemy.get();
    if (!foremost || !foremost->ReachedLineOfAttack())
        return;
    foremost->ApplyClickDamage();
    if (foremost->ReachedLineOfDefense())
        for (const auto& [type, vehicle] : std::exchange(ultimates, {}))
            level.UseUltimate(type, *vehicle);
}
