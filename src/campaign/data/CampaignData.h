#pragma once

#include "campaign/data/LevelsContainer.h"
#include "campaign/data/WeaponTemplates.h"
#include "core/numbers/BigNumber.h"

#include <optional>
#include <string_view>

// What is known of a level, also before its container has been downloaded.
struct CampaignLevel {
    void MakeBossLevel();

    int id = 0;
    // The asset name of its container.
    std::string campaignPrefabName;
    ObjectiveType objective = ObjectiveType::KILL_X_ENEMIES;
    std::string bossName;
    BigNumber bossReward;
    // Coins per second while this is the last open level.
    BigNumber offlineIncome;
    // Present once the container is. It then keeps its address.
    std::optional<LevelTemplate> levelTemplate;
};

// The "Campaign" root asset, with the level containers that have arrived since.
struct CampaignData {
    // Throws std::invalid_argument for a text that is no usable root.
    static CampaignData Parse(std::string_view text);

    // Gives the levels that name this container their templates. The document's levels are to be parsed next.
    // Throws std::invalid_argument, and changes nothing, when the container lacks one of them.
    void AddContainer(std::string_view campaignPrefabName, const LevelsContainer& container);

    // Each of these gives null when there is none.
    CampaignLevel* FindLevel(int id);
    PlayerVehicleTemplate* FindPlayerVehicle(VehicleType type);
    const PlayerVehicleTemplate* FindPlayerVehicle(VehicleType type) const;
    std::shared_ptr<EnemyTemplate> FindEnemy(int typeId) const;
    const BulletTemplate* FindBullet(std::string_view typeName) const;
    const UltimateTemplate* FindUltimate(UltimateType type) const;

    // The level at index i has the id i + 1.
    std::vector<CampaignLevel> levels;
    std::vector<PlayerVehicleTemplate> playerVehiclePrefabs;
    std::vector<std::shared_ptr<EnemyTemplate>> enemyVehiclePrefabs;
    std::vector<BulletTemplate> bulletPrefabs;
    std::vector<UltimateTemplate> ultimatePrefabs;
    std::vector<SpecialAbilityTemplate> specialAbilities;
};
