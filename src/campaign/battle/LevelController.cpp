/*
 * Runs a level frame by frame: first the fight, then the spawning, the ground and the objective,
 * and last the ground's own update. Dead enemies stay in their list through the fight and are
 * counted and removed at the start of the spawning step, so the objective sees a kill in the same
 * frame. Vehicles, bullets, prizes and effects share one Battlefield. Calls to the host may end
 * the level in mid-frame, which is why isRunning is tested again after them.
 */
#include "campaign/battle/LevelController.h"

#include "campaign/battle/Field.h"
#include "campaign/data/CampaignData.h"
#include "engine/log/Log.h"
#include "vehicles/models/VehicleModel.h"
#include "workshop/team/CampaignTeam.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Limits the search in ChoosePack. If half the draws gave a pack that moves, all nine would fail
// once in 512 times.
constexpr int DRAWS_ON_STOPPED_GROUND = 9;

// Gives plain pointers that own nothing. They hold only as long as the vehicles stay in their own
// list.
template <class Vehicles>
std::vector<CampaignVehicle*> AsTargets(const Vehicles& vehicles)
{
    std::vector<CampaignVehicle*> targets;
    targets.reserve(vehicles.size());
    for (const auto& vehicle : vehicles)
        targets.push_back(vehicle.get());
    return targets;
}

} // namespace

LevelController::LevelController(const LevelTemplate& prefab, const BattleContext& context)
    : prefab(prefab), field{context}, ground(*prefab.ground, context.chance)
{
}

CampaignPlayerVehicle* LevelController::FindPlayerVehicle(VehicleType type) const
{
    const auto vehicle = std::ranges::find(spawnedPlayerVehicles, type, &CampaignPlayerVehicle::Type);
    return vehicle == spawnedPlayerVehicles.end() ? nullptr : vehicle->get();
}

CampaignPlayerVehicle* LevelController::PlayerVehicleAt(int slot) const
{
    const auto vehicle = std::ranges::find(spawnedPlayerVehicles, slot, &CampaignPlayerVehicle::Slot);
    return vehicle == spawnedPlayerVehicles.end() ? nullptr : vehicle->get();
}

std::string LevelController::ObjectiveText() const
{
    if (IsObjectiveComplete)
        return "Mission Complete.";
    if (prefab.objective == ObjectiveType::KILL_BOSS)
        return "Kill boss.";
    // With 20 to kill and 7 killed, the text asks for 13.
    return fmt::format("Destroy {} {}.", std::int64_t{prefab.enemiesToKill} - targetEnemiesKilled,
                       prefab.EnemyToKillName());
}

void LevelController::StartLevel()
{
    isRunning = true;
    // Puts the boss back in waiting for the new run. The counts are not reset here but in
    // ClearLevel.
    bossInPool = prefab.BossPack() != nullptr;
    ground.LayOut();
    SpawnPlayerVehicles(true);
}

void LevelController::ResumeLevel()
{
    if (!isRunning)
        return StartLevel();
    // Done before the spawning, as newcomers scale themselves when they are built.
    for (const auto& vehicle : spawnedPlayerVehicles)
        vehicle->ScaleToBuiltParts(true);
    SpawnPlayerVehicles(true);
}

void LevelController::ClearLevel()
{
    isRunning = false;
    // Pays for coins still lying or flying before they are removed, or the player would lose them.
    // IsObjectiveComplete is left as it is.
    for (CoinReward& prize : field.prizes)
        prize.CollectImmediate(field.coins);
    field.prizes.clear();
    field.bullets.clear();
    field.effects.Clear();
    ultimates.Clear();
    spawnedPlayerVehicles.clear();
    hasFought.clear();
    spawnedEnemies.clear();
    enemiesSpawned = 0;
    targetEnemiesKilled = 0;
}

void LevelController::ResetPlayerVehicleSpawns()
{
    // Health survives this because it is kept in the models. Since hasFought is kept too, only
    // types new to the grid come in at full health.
    spawnedPlayerVehicles.clear();
    if (isRunning)
        SpawnPlayerVehicles(false);
}

void LevelController::DeSpawnPlayerVehicle(VehicleType type)
{
    std::erase_if(spawnedPlayerVehicles, [type](const auto& vehicle) { return vehicle->Type() == type; });
}

void LevelController::Update(float frameTime)
{
    if (!isRunning)
        return;
    time += frameTime;
    UpdateFight(frameTime);
    UpdateLevel(frameTime);
    // UpdateLevel may have led to the level being cleared, and then the ground must not move on.
    if (isRunning)
        ground.Update(frameTime);
}

void LevelController::OnSimpleDragAndDropEvent(int sourceCell, int destinationCell)
{
    CampaignPlayerVehicle* dragged = PlayerVehicleAt(sourceCell);
    if (!dragged)
        return;
    // Looked up before anything moves. After the first move both vehicles would claim the same
    // slot, and the search could find the wrong one.
    CampaignPlayerVehicle* displaced = PlayerVehicleAt(destinationCell);
    // Read before the next line overwrites it. The team's order and the vehicles on the grid must
    // change together, or the next respawn would undo the swap.
    const VehicleType previous = field.team.VehicleAtPosition(destinationCell);
    field.team.AddToTeamAtPosition(destinationCell, dragged->Type());
    field.team.AddToTeamAtPosition(sourceCell, previous);
    dragged->MoveToSlot(destinationCell);
    if (displaced)
        displaced->MoveToSlot(sourceCell);
}

void LevelController::OnPlayerVehicleClick(int slot)
{
    if (const CampaignPlayerVehicle* vehicle = PlayerVehicleAt(slot))
        field.host.OpenVehicleSelect(vehicle->Type());
}

void LevelController::DestroyAllEnemies()
{
    // Goes through SetHealth, so the enemies explode, leave prizes and count as kills in the next
    // spawning step. Those already dead do not die twice.
    for (const auto& enemy : spawnedEnemies)
        enemy->SetHealth(BigNumber::ZERO);
    field.effects.Add({BattleEffect::Kind::FLASH, {Field::SIZE.x / 2, Field::SIZE.y / 3}, Field::SIZE.x});
}

void LevelController::UpdateLevel(float frameTime)
{
    if (!isRunning)
        return;
    UpdateEnemySpawns(frameTime);
    UpdateGround(frameTime);
    UpdateObjective();
}

void LevelController::UpdateObjective()
{
    if (!isRunning)
        return;
    // Tested before the win, so losing the last vehicle in the frame of the last kill is a defeat.
    // An empty grid counts as lost too.
    if (std::ranges::all_of(spawnedPlayerVehicles, &CampaignVehicle::IsDead)) {
        // This runs every frame while the team is down, so the sound plays only before the screen
        // is up.
        if (!field.host.IsDeathScreenShown())
            field.host.PlaySound("LevelLostSound");
        field.host.ShowDeathScreen();
        return;
    }
    if (!IsObjectiveComplete) {
        // Skipped once the objective is complete, so progress restored from a save plays no
        // winning sound.
        if (targetEnemiesKilled < prefab.enemiesToKill)
            return;
        IsObjectiveComplete = true;
        field.host.PlaySound("LevelWinSound");
    }
    field.host.OnLevelComplete();
    // OnLevelComplete may have ended the level, so isRunning is asked again.
    if (autoAdvanceOnObjectiveComplete && isRunning)
        field.host.OpenNextLevel();
}

void LevelController::UpdateFight(float frameTime)
{
    // Both lists are taken once for the whole fight. Vehicles that die during it stay in them, and
    // FindNearest passes over the dead.
    const std::vector<CampaignVehicle*> team = AsTargets(spawnedPlayerVehicles);
    const std::vector<CampaignVehicle*> enemies = AsTargets(spawnedEnemies);

    field.effects.Update(frameTime);
    for (const auto& enemy : spawnedEnemies)
        enemy->Update(frameTime, team);
    for (const auto& vehicle : spawnedPlayerVehicles)
        vehicle->Update(frameTime, enemies);
    ultimates.Update(frameTime);

    // Bullets move after both sides have fired, so a new one already flies in its first frame.
    // Each is given the vehicles of the other side.
    for (Bullet& bullet : field.bullets)
        bullet.Update(frameTime, bullet.Owner() == Side::PLAYER ? enemies : team, field.effects);
    std::erase_if(field.bullets, std::mem_fn(&Bullet::IsTargetReached));

    // Comes after the bullets, so a prize from a kill in this frame is updated at once.
    for (CoinReward& prize : field.prizes)
        prize.Update(frameTime, field);
    std::erase_if(field.prizes, std::mem_fn(&CoinReward::IsCollected));
}

void LevelController::UpdateEnemySpawns(float frameTime)
{
    RemoveDeadEnemies();
    nextEnemySpawnTimer -= frameTime;
    // Time overrun is carried on, so a long frame sends several packs. From -0.12 with pauses of
    // 0.05 the timer passes -0.07 and -0.02 to 0.03, which makes three.
    while (nextEnemySpawnTimer < 0) {
        // Asked before each pack and not for each enemy, so a pack of 5 can take 59 enemies to 64.
        if (spawnedEnemies.size() >= MAX_ENEMIES) {
            // Drops the time owed, so that no burst follows when room appears.
            nextEnemySpawnTimer = 0;
            return;
        }
        const EnemyPack* pack = ChoosePack();
        if (!pack)
            return;
        SpawnPack(*pack);
        const float pause = field.chance.Range(std::max(prefab.minEnemySpawnRate, MIN_SPAWN_PAUSE),
                                               std::max(prefab.maxEnemySpawnRate, MIN_SPAWN_PAUSE));
        nextEnemySpawnTimer += std::max(pause, MIN_SPAWN_PAUSE);
    }
}

void LevelController::UpdateGround(float frameTime)
{
    // One living enemy at the line of defence halts the ground for everything. ChoosePack reads
    // this flag in the next frame, as spawning comes before this step.
    ground.enabled = std::ranges::none_of(
        spawnedEnemies, [](const auto& enemy) { return !enemy->IsDead() && enemy->ReachedLineOfDefense(); });
    if (!ground.enabled)
        return;
    // Enemies, prizes and effects move by the same distance and so keep their places on the
    // ground.
    const float distance = ground.Speed() * frameTime;
    for (const auto& enemy : spawnedEnemies)
        enemy->MoveBy({0, distance});
    for (CoinReward& prize : field.prizes)
        prize.Scroll(distance);
    field.effects.Scroll(distance);
}

void LevelController::RemoveDeadEnemies()
{
    // Must come before the erasing. As the dead are removed straight after, each is counted once.
    targetEnemiesKilled += static_cast<int>(std::ranges::count_if(spawnedEnemies, [this](const auto& enemy) {
        return enemy->IsDead() && enemy->Prefab().typeId == prefab.enemyTypeToKill;
    }));
    std::erase_if(spawnedEnemies, std::mem_fn(&CampaignVehicle::IsDead));
}

const EnemyPack* LevelController::ChoosePack()
{
    const WeightedChooser<EnemyPack>& randomizer = EnemyRandomizer();
    // With nothing else to send, the boss would wait for ever.
    if (bossInPool && (enemiesSpawned >= prefab.enemiesUntilBoss || !randomizer.CanDraw())) {
        // Cleared at once, so the boss comes only once per run. The count is of vehicles, not
        // packs: with 10 until the boss and packs of 3, it follows the fourth pack, at 12.
        bossInPool = false;
        field.host.PlaySound("BossSound");
        return prefab.BossPack();
    }
    if (!randomizer.CanDraw())
        return nullptr;

    // On a stopped ground, an enemy that does not drive would never come into view.
    for (int draws = 0; draws < DRAWS_ON_STOPPED_GROUND; ++draws) {
        const EnemyPack& pack = randomizer.Draw(field.chance);
        if (ground.enabled || pack.HasMovingEnemy())
            return &pack;
    }
    return nullptr;
}

const WeightedChooser<EnemyPack>& LevelController::EnemyRandomizer()
{
    if (!enemyRandomizer) {
        enemyRandomizer.emplace();
        // Built on first use and then kept. Boss packs are left out, so that only ChoosePack
        // decides when one comes.
        for (const EnemyPack& pack : prefab.enemyPacks)
            if (!pack.Boss())
                enemyRandomizer->Add(pack, pack.weight);
    }
    return *enemyRandomizer;
}

void LevelController::SpawnPack(const EnemyPack& pack)
{
    for (const auto& enemy : pack.enemyPrefabs) {
        // Keeps the whole hull within 194.4 of the middle. An enemy 100 wide gets its centre
        // between 125.6 and 414.4.
        const float room = Field::SPAWN_HALF_WIDTH - enemy->size.x / 2;
        const Vec2 position{Field::SIZE.x / 2 + field.chance.Range(-room, room), Field::SPAWN_Y};
        spawnedEnemies.push_back(
            std::make_unique<CampaignEnemyVehicle>(*enemy, position, enemiesSpawned++, field));
    }
}

void LevelController::SpawnPlayerVehicles(bool fullHealth)
{
    for (const VehicleType type : field.team.FilledSpots()) {
        // Makes the call repeatable: those already on the grid, alive or dead, are left alone.
        if (FindPlayerVehicle(type))
            continue;
        const PlayerVehicleTemplate* vehicle = field.data.FindPlayerVehicle(type);
        if (!vehicle) {
            Log::Error(fmt::format("Tank {} has no prefab.", static_cast<int>(type)));
            continue;
        }
        // True only the first time this type is placed since the field was cleared. One that left
        // and returns keeps the health in its model, unless fullHealth is set.
        const bool isNewcomer = hasFought.insert(type).second;
        spawnedPlayerVehicles.push_back(std::make_unique<CampaignPlayerVehicle>(
            *vehicle, field.vehicleModel(type), field.team.GetVehiclePosition(type), fullHealth || isNewcomer,
            field));
    }
}
