#include "campaign/battle/Field.h"
#include "engine/log/Log.h"
#include "pacing/ShippedCampaign.h"
#include "vehicles/design/GameDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

const std::filesystem::path BUNDLE = BUNDLE_DIR;

void ExpectPicture(const Sprite& sprite)
{
    EXPECT_TRUE(is_regular_file(BUNDLE / sprite.picture)) << sprite.picture;
}

// A sound is one file, or several numbered takes.
void ExpectSound(const std::string& name)
{
    EXPECT_TRUE(exists(BUNDLE / "sounds" / (name + ".wav")) || exists(BUNDLE / "sounds" / (name + "-1.wav")))
        << name;
}

void ExpectComplete(const VehicleTemplate& vehicle, const CampaignData& data)
{
    ExpectPicture(vehicle.hull);
    ExpectSound(vehicle.soundTypeName + "KillSound");
    for (const BulletTemplate& bullet : data.bulletPrefabs)
        ExpectSound(bullet.typeName + "Hit" + vehicle.soundTypeName + "Sound");
    ASSERT_FALSE(vehicle.guns.empty());
    for (const GunTemplate& gun : vehicle.guns) {
        EXPECT_TRUE(data.FindBullet(gun.bulletTypeName)) << gun.id;
        if (&gun == &vehicle.guns.front() || !gun.turret.picture.empty())
            ExpectPicture(gun.turret);
    }
}

TEST(Campaign, BothDocumentsAreReadWithoutAComplaint)
{
    for (const char* name : {"marrowfield_campaign.json", "marrowfield_campaign_old.json"}) {
        const Log::Listener listener(
            [&](const Log::Line& line) { ADD_FAILURE() << name << ": " << line.text; });
        EXPECT_EQ(LoadShippedCampaign(BUNDLE, name).levels.size(), 250);
    }
}

TEST(Campaign, EveryGunBulletSoundAndPictureExists)
{
    const CampaignData data = LoadShippedCampaign(BUNDLE);
    for (const BulletTemplate& bullet : data.bulletPrefabs)
        ExpectSound(bullet.typeName + "ShootSound");
    for (const auto& enemy : data.enemyVehiclePrefabs)
        ExpectComplete(*enemy, data);
    for (const VehicleType type : BUILDABLE_VEHICLES) {
        SCOPED_TRACE(NameOf(type));
        const PlayerVehicleTemplate* vehicle = data.FindPlayerVehicle(type);
        ASSERT_TRUE(vehicle);
        ExpectComplete(*vehicle, data);
        const VehicleGameDesign& design = *GameDesign::VEHICLES_BY_TYPE().at(type);
        EXPECT_TRUE(data.FindUltimate(design.UltimateType));
        for (const GunTemplate& gun : vehicle->guns)
            EXPECT_GT(design.CalculateCampaignDamage(0, gun.id), 0);
    }
    for (std::size_t first = 0; first < data.levels.size(); first += 50) {
        const GroundTemplate& ground = *data.levels[first].levelTemplate->ground;
        ExpectPicture(ground.tile);
        std::ranges::for_each(ground.sideObjectPrefabs, ExpectPicture);
        std::ranges::for_each(ground.centerObjectPrefabs, ExpectPicture);
        ExpectPicture({"campaign/card-" + std::to_string(first / 50 + 1) + ".png"});
    }
}

// The battle keeps room below the bars for the tallest enemy, so that it is seen whole, with its health, by
// the time it can be shot.
TEST(Campaign, NoEnemyIsTallerThanTheRoomTheBattleKeepsInSight)
{
    for (const auto& enemy : LoadShippedCampaign(BUNDLE).enemyVehiclePrefabs)
        EXPECT_LE(enemy->size.y, Field::TALLEST_ENEMY) << enemy->enemyName;
}

TEST(Campaign, EveryLevelHasItsOwnEnemiesAGoalAndEveryTenthANamedBoss)
{
    std::set<int> enemyIds;
    std::set<std::string> bossNames;
    BigNumber income;
    for (const CampaignLevel& level : LoadShippedCampaign(BUNDLE).levels) {
        SCOPED_TRACE(level.id);
        const LevelTemplate& battle = level.levelTemplate.value();
        EXPECT_GT(battle.enemiesToKill, 0);
        EXPECT_NE(battle.EnemyToKillName(), "");
        for (const EnemyPack& pack : battle.enemyPacks)
            EXPECT_TRUE(enemyIds.insert(pack.enemyPrefabs.at(0)->typeId).second);
        EXPECT_EQ(battle.BossPack() != nullptr, level.id % 10 == 0);
        if (battle.BossPack())
            bossNames.insert(level.bossName);
        EXPECT_GT(level.offlineIncome, income);
        income = level.offlineIncome;
    }
    EXPECT_EQ(bossNames.size(), 25);
}

} // namespace
