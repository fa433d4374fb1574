#pragma once

#include "campaign/battle/Battlefield.h"
#include "campaign/battle/CampaignEnemyVehicle.h"
#include "campaign/battle/CampaignPlayerVehicle.h"
#include "campaign/battle/UILoopingGround.h"
#include "campaign/battle/UltimateManager.h"
#include "engine/chance/WeightedChooser.h"
#include "engine/events/Lifetime.h"

#include <set>

// The battle of one level. It moves only in Update, so whoever stops calling that freezes it.
class LevelController {
public:
    // Bounds on what a document may ask for.
    static constexpr float MIN_SPAWN_PAUSE = 0.05f;
    static constexpr std::size_t MAX_ENEMIES = 60;

    using Enemies = std::vector<std::unique_ptr<CampaignEnemyVehicle>>;
    using PlayerVehicles = std::vector<std::unique_ptr<CampaignPlayerVehicle>>;

    LevelController(const LevelTemplate& prefab, const BattleContext& context);
    virtual ~LevelController() = default;

    const LevelTemplate& Prefab() const { return prefab; }
    const UILoopingGround& Ground() const { return ground; }
    // Both in spawn order. An enemy stays until the spawning step after its death.
    const Enemies& SpawnedEnemies() const { return spawnedEnemies; }
    const PlayerVehicles& SpawnedPlayerVehicles() const { return spawnedPlayerVehicles; }
    // Null when the vehicle is not on the grid, or the slot is empty.
    CampaignPlayerVehicle* FindPlayerVehicle(VehicleType type) const;
    CampaignPlayerVehicle* PlayerVehicleAt(int slot) const;
    const std::vector<Bullet>& Bullets() const { return field.bullets; }
    const std::vector<CoinReward>& Prizes() const { return field.prizes; }
    const BattleEffects& Effects() const { return field.effects; }
    const UltimateManager& Ultimates() const { return ultimates; }
    // The seconds that it has run.
    double Time() const { return time; }
    int TargetEnemiesKilled() const { return targetEnemiesKilled; }
    std::string ObjectiveText() const;
    // Ends with the level, for whoever shows it.
    const Lifetime& Life() const { return lifetime; }

    // Puts the team on the grid at full health.
    void StartLevel();
    // After a visit to the workshop: the team gains the health of what was built, and newcomers join.
    void ResumeLevel();
    // Pays the prizes and empties the field. The level then does nothing until it is started again.
    void ClearLevel();
    // Puts the team on the grid afresh, without healing it.
    void ResetPlayerVehicleSpawns();
    void DeSpawnPlayerVehicle(VehicleType type);

    void Update(float frameTime);

    // What the player does. A vehicle that is dropped on another changes places with it.
    void OnSimpleDragAndDropEvent(int sourceCell, int destinationCell);
    void OnPlayerVehicleClick(int slot);
    void UseUltimate(UltimateType type, const VehicleGameDesign& vehicle)
    {
        ultimates.UseUltimate(type, vehicle);
    }
    void DestroyAllEnemies();

    // Once reached, or set from the saved progress, it stays.
    bool IsObjectiveComplete = false;
    bool autoAdvanceOnObjectiveComplete = false;

protected:
    // The level's own part of a frame, after the fight: spawning, the ground and the objective.
    virtual void UpdateLevel(float frameTime);
    void UpdateObjective();

private:
    void UpdateFight(float frameTime);
    void UpdateEnemySpawns(float frameTime);
    void UpdateGround(float frameTime);

    void RemoveDeadEnemies();
    const EnemyPack* ChoosePack();
    const WeightedChooser<EnemyPack>& EnemyRandomizer();
    void SpawnPack(const EnemyPack& pack);
    void SpawnPlayerVehicles(bool fullHealth);

    const LevelTemplate& prefab;
    Battlefield field;
    UILoopingGround ground;
    UltimateManager ultimates{field};
    Enemies spawnedEnemies;
    PlayerVehicles spawnedPlayerVehicles;
    // Who has stood on the grid since the level began: one that joins later comes in whole, one that fell
    // stays down.
    std::set<VehicleType> hasFought;
    std::optional<WeightedChooser<EnemyPack>> enemyRandomizer;

    bool isRunning = false;
    bool bossInPool = false;
    double time = 0;
    float nextEnemySpawnTimer = 0;
    int enemiesSpawned = 0;
    int targetEnemiesKilled = 0;
    Lifetime lifetime;
};
