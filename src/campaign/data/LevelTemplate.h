#pragma once

#include "campaign/data/VehicleTemplate.h"

#include <memory>
#include <vector>

struct GroundTemplate {
    // Repeats seamlessly in both directions.
    Sprite tile;
    // Units per second.
    float speed = 1;
    std::vector<Sprite> sideObjectPrefabs;
    std::vector<Sprite> centerObjectPrefabs;
};

// Enemies that are spawned together. Their templates are shared by all levels.
struct EnemyPack {
    // The first boss of the pack, if it has one.
    const EnemyTemplate* Boss() const;
    bool HasMovingEnemy() const;

    std::vector<std::shared_ptr<const EnemyTemplate>> enemyPrefabs;
    int weight = 0;
};

enum class ObjectiveType { KILL_X_ENEMIES, KILL_BOSS };

struct LevelTemplate {
    // The first pack that holds a boss, if there is one.
    const EnemyPack* BossPack() const;
    // Empty when no pack holds the enemy that counts.
    std::string EnemyToKillName() const;

    std::shared_ptr<const GroundTemplate> ground;
    ObjectiveType objective = ObjectiveType::KILL_X_ENEMIES;
    int enemiesUntilBoss = 10;
    int enemiesToKill = 10;
    int enemyTypeToKill = 0;
    // The pause between two packs, in seconds.
    float minEnemySpawnRate = 2;
    float maxEnemySpawnRate = 3;
    std::vector<EnemyPack> enemyPacks;
};
