/*
 * Answers questions about a level's packs by scanning them in stored order, so the first match
 * wins.
 */
#include "campaign/data/LevelTemplate.h"

#include <algorithm>

const EnemyTemplate* EnemyPack::Boss() const
{
    const auto boss = std::ranges::find(enemyPrefabs, EnemyType::BOSS, &EnemyTemplate::enemyType);
    return boss == enemyPrefabs.end() ? nullptr : boss->get();
}

bool EnemyPack::HasMovingEnemy() const
{
    return std::ranges::any_of(enemyPrefabs, [](const auto& enemy) { return enemy->speedMagnitude > 0; });
}

const EnemyPack* LevelTemplate::BossPack() const
{
    // Boss returns a pointer and null counts as false, so it serves as the search's predicate. The
    // result points into enemyPacks and lasts only while that vector is unchanged.
    const auto pack = std::ranges::find_if(enemyPacks, &EnemyPack::Boss);
    return pack == enemyPacks.end() ? nullptr : &*pack;
}

std::string LevelTemplate::EnemyToKillName() const
{
    for (const EnemyPack& pack : enemyPacks)
        for (const auto& enemy : pack.enemyPrefabs)
            if (enemy->typeId == enemyTypeToKill)
                return enemy->enemyName;
    return {};
}
