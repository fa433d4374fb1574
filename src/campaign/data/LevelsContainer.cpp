/*
 * Turns a container's text into levels that refer to shared grounds and enemies. Parse reads the
 * grounds and enemies before the levels, because a level finds its ground by name and its enemies
 * by id and refuses what isn't there. GetLevel then maps a campaign id to a place in the list.
 */
#include "campaign/data/LevelsContainer.h"

#include "campaign/data/AssetObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

constexpr float MAX_SPEED = 2000;
constexpr float MAX_PAUSE = 3600;
constexpr float MIN_TILE_SIZE = 64;

using Grounds = std::map<std::string, std::shared_ptr<const GroundTemplate>>;

EnemyTemplate ReadEnemy(const AssetObject& object)
{
    EnemyTemplate enemy{object.AsVehicle()};
    enemy.typeId = object.Whole("id", INT_MIN, INT_MAX);
    enemy.enemyName = object.Text("name", "");
    enemy.enemyType = object.Flag("boss") ? EnemyType::BOSS : EnemyType::MOB;
    enemy.speedDirection = object.Point("direction", enemy.speedDirection);
    enemy.speedMagnitude = object.Number("speed", 0, MAX_SPEED, enemy.speedMagnitude);
    enemy.killReward = object.Amount("coin_value", "0");
    return enemy;
}

GroundTemplate ReadGround(const AssetObject& object)
{
    GroundTemplate ground{object.Object("tile").AsSprite(), object.Number("speed", 0, MAX_SPEED)};
    // PaintGround divides by the tile's size and steps by it, so a zero size would break its loops
    // and a tiny one would cost many draws in each frame.
    if (std::min(ground.tile.size.x, ground.tile.size.y) < MIN_TILE_SIZE)
        object.Refuse("tile");
    for (const AssetObject& decoration : object.Objects("side_objects"))
        ground.sideObjectPrefabs.push_back(decoration.AsSprite());
    for (const AssetObject& decoration : object.Objects("center_objects"))
        ground.centerObjectPrefabs.push_back(decoration.AsSprite());
    return ground;
}

EnemyPack ReadPack(const AssetObject& object, const LevelsContainer& container)
{
    EnemyPack pack{.weight = object.Whole("weight", 0, INT_MAX)};
    for (const AssetObject& member : object.Objects("enemies")) {
        const int id = member.Whole("id", INT_MIN, INT_MAX);
        // If two enemies have the same id, the first one is taken. The dereference below counts on
        // Refuse not returning.
        const auto enemy = std::ranges::find(container.enemies, id, &EnemyTemplate::typeId);
        if (enemy == container.enemies.end())
            member.Refuse("id");
        // Copies the pointer, not the template: a later change to an enemy in the container shows
        // in each pack that holds it.
        pack.enemyPrefabs.push_back(*enemy);
    }
    if (pack.enemyPrefabs.empty())
        object.Refuse("enemies");
    return pack;
}

LevelTemplate ReadLevel(const AssetObject& object, const Grounds& grounds, const LevelsContainer& container)
{
    const auto ground = grounds.find(object.Text("ground"));
    if (ground == grounds.end())
        object.Refuse("ground");

    // Sets only the ground. The other fields keep their defaults, which the calls below hand over
    // as fallbacks.
    LevelTemplate level{ground->second};
    level.enemiesUntilBoss = object.Whole("enemies_until_boss", 0, INT_MAX, level.enemiesUntilBoss);
    level.enemiesToKill = object.Whole("goal_amount", 0, INT_MAX, level.enemiesToKill);
    level.enemyTypeToKill = object.Whole("goal_target_enemy_id", INT_MIN, INT_MAX, level.enemyTypeToKill);
    level.minEnemySpawnRate = object.Number("min_spawn_freq", 0, MAX_PAUSE, level.minEnemySpawnRate);
    level.maxEnemySpawnRate = object.Number("max_spawn_freq", 0, MAX_PAUSE, level.maxEnemySpawnRate);
    for (const AssetObject& pack : object.Objects("packs"))
        level.enemyPacks.push_back(ReadPack(pack, container));
    return level;
}

} // namespace

LevelsContainer LevelsContainer::Parse(std::string_view text)
{
    const AssetObject asset = AssetObject::Parse(text, "Level container");
    LevelsContainer container{asset.Whole("starting_id", 0, INT_MAX)};

    Grounds grounds;
    // A repeated name replaces the earlier ground, unlike a repeated enemy id, where the first one
    // wins.
    for (const AssetObject& ground : asset.Objects("grounds"))
        grounds[ground.Text("name")] = std::make_shared<GroundTemplate>(ReadGround(ground));
    for (const AssetObject& enemy : asset.Objects("enemies"))
        container.enemies.push_back(std::make_shared<EnemyTemplate>(ReadEnemy(enemy)));
    for (const AssetObject& level : asset.Objects("levels"))
        container.levels.push_back(ReadLevel(level, grounds, container));
    return container;
}

const LevelTemplate* LevelsContainer::GetLevel(int id) const
{
    // An id below the range gives null without a log entry. This also keeps the subtraction below
    // from going under -1.
    if (id < startingId)
        return nullptr;
    // With startingId 20 and three levels, 21 gives index 0 and 23 gives 2. Both 20 (index -1) and
    // 24 (index 3) are logged as invalid.
    const int index = id - startingId - 1;
    if (index < 0 || index >= std::ssize(levels)) {
        Log::Error("Invalid level id: " + std::to_string(id));
        return nullptr;
    }
    return &levels[index];
}
