/*
 * Plays whole battles without a screen and checks health, kills, coins, sounds and the team. A
 * test first edits the fixture's JSON, then calls Start, which builds the level from it, and then
 * moves time on with Fight or with single updates. Edits to the JSON made after Start have no
 * effect on the running level, while the models, the team and the coins are shared with it and can
 * be changed at any time.
 */
#include "campaign/battle/AirStrikeSpecialAbility.h"
#include "campaign/battle/Field.h"
#include "unit/campaign/CampaignFixture.h"

#include <gtest/gtest.h>

namespace {

using enum VehicleType;

struct BattleTest : testing::Test, CampaignFixture {
    CampaignPlayerVehicle& Tank() { return *level->FindPlayerVehicle(PANZER1); }
    CampaignEnemyVehicle& Enemy(int index = 0) { return *level->SpawnedEnemies().at(index); }

    // To be called before Start. The guns go from the asset and their rows from the document
    // together, because a row for a gun that the asset lacks is logged as an error.
    void HoldFire()
    {
        root["player_vehicles"][0]["guns"] = Json::array();
        TankRow()["tank_gun"] = Json::array();
    }

    void Build(float share)
    {
        // The cast drops the fraction: a part with 10 stages gets stage 3 for a share of 0.35.
        for (VehiclePartModel& part : Model().Parts)
            part.SetStage(static_cast<int>(share * static_cast<float>(part.StageCount())));
    }
};

TEST_F(BattleTest, IsWonByKillsAndPaysEachPrizeOnceWithTheBoost)
{
    coins.BoostController.SetBoost(1, 2, {}, {});
    Start();
    EXPECT_EQ(level->ObjectiveText(), "Destroy 3 Scouts.");
    // The time limit ends the loop if the kills never come, and the check below then fails.
    while (level->TargetEnemiesKilled() < 3 && level->Time() < 30)
        level->Update(0.02f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(level->ObjectiveText(), "Mission Complete.");

    Fight(30);
    // The completion is reported again in every further frame, 60 a second for 30 seconds, but the
    // win sound plays just once.
    EXPECT_EQ(completions, 1 + 30 * 60);
    EXPECT_EQ(sounds["LevelWinSound"], 1);
    const int kills = sounds["MachineKillSound"];
    EXPECT_GT(coins.Amount, 0);
    EXPECT_LT(coins.Amount, kills * 14) << "the last prizes are still on the ground";
    // The first call pays out the prizes that still lie on the ground. The second must find
    // nothing left to pay.
    level->ClearLevel();
    level->ClearLevel();
    EXPECT_EQ(coins.Amount, kills * 14);
}

TEST_F(BattleTest, EnemiesStopTheGroundAtTheLineAndDefeatTheTeam)
{
    // With no guns on the player's side the enemies are sure to reach the line.
    HoldFire();
    Start();
    Fight(7);
    ASSERT_TRUE(Enemy().ReachedLineOfDefense());
    const double distance = level->Ground().Distance();
    Fight(60);
    EXPECT_EQ(level->Ground().Distance(), distance);
    EXPECT_TRUE(isDefeated);
    EXPECT_EQ(sounds["LevelLostSound"], 1);

    // These kills would meet the objective if the level were not already lost.
    level->DestroyAllEnemies();
    Fight(1);
    EXPECT_EQ(completions, 0) << "defeat comes before the objective";
}

TEST_F(BattleTest, ALevelThatWasLeftDoesNothingMore)
{
    Start();
    // Advancing leaves the level, so there is one completion and not one for each frame of the
    // second that follows.
    level->IsObjectiveComplete = true;
    level->autoAdvanceOnObjectiveComplete = true;
    Fight(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(isDefeated);
    EXPECT_TRUE(level->SpawnedEnemies().empty());
}

TEST_F(BattleTest, TheBossComesOnceAfterItsEscortAndAloneCounts)
{
    HoldFire();
    // A second enemy beside the boss makes an escort for it.
    LevelRow(2)["enemy"].push_back(EnemyRow());
    Start(2);
    Fight(5.5f);
    std::vector<int> ids;
    for (const auto& enemy : level->SpawnedEnemies())
        ids.push_back(enemy->Prefab().typeId);
    // Type 2 is the boss. It comes fourth, after three of its escort, and does not come again
    // while type 1 goes on spawning.
    EXPECT_EQ(ids, (std::vector{1, 1, 1, 2, 1, 1}));

    AirStrikeSpecialAbility ability(data.specialAbilities[0]);
    ability.Use(*level);
    EXPECT_FALSE(ability.IsAvailable());
    Fight(0.1f);
    // The strike brings down all six and each leaves a prize, but only the boss counts towards the
    // objective.
    EXPECT_EQ(level->TargetEnemiesKilled(), 1);
    EXPECT_EQ(level->Prizes().size(), 6);
}

TEST_F(BattleTest, SpawningSurvivesLevelsWithNoPauseOrNothingToDraw)
{
    HoldFire();
    Start(2);
    Fight(5);
    EXPECT_EQ(level->SpawnedEnemies().size(), 1) << "a boss without an escort comes at once";

    // With bounds of -5 and 0 there is no pause between spawns, so only the limit on enemies holds
    // them back.
    LevelRow()["min_spawn_freq"] = "-5";
    LevelRow()["max_spawn_freq"] = "0";
    Start();
    Fight(10);
    EXPECT_EQ(level->SpawnedEnemies().size(), LevelController::MAX_ENEMIES);

    // One enemy every 4 seconds would make about 15 in a minute. Standing enemies must not pile up
    // like that once the ground has stopped.
    EnemyRow()["speed"] = "0";
    LevelRow()["min_spawn_freq"] = LevelRow()["max_spawn_freq"] = "4";
    Start();
    Fight(60);
    EXPECT_EQ(level->SpawnedEnemies().size(), 4) << "a stopped ground brings no more standing enemies";
}

TEST_F(BattleTest, HealthFollowsTheBuildAndLivesInTheModel)
{
    Build(0.35f);
    Start();
    EXPECT_EQ(Tank().MaxHealth(), 800);
    EXPECT_TRUE(level->Effects().All().empty()) << "a first battle does not begin with an explosion";
    // 800 less 100 is 700. The first repair adds 80 and gives 780; the second would give 860 and
    // is held at the maximum of 800.
    Tank().Damage(100, "Cannon");
    Fight(1.1f);
    EXPECT_EQ(Tank().Health(), 780);
    Fight(1);
    EXPECT_EQ(Tank().Health(), 800);

    Tank().Damage(10, "Cannon");
    // 790 less 800 leaves -10, which the model keeps. Both hits together show as a single 810.
    Tank().Damage(800, "Cannon");
    const auto& effects = level->Effects().All();
    EXPECT_EQ(std::ranges::count(effects, BigNumber(810), &BattleEffect::amount), 1)
        << "one number, overkill included";
    team.AddToTeamAtPosition(4, BT7);
    level->ResetPlayerVehicleSpawns();
    EXPECT_TRUE(Tank().IsDead());
    EXPECT_EQ(Model().CampaignHealth, -10);
    const CampaignPlayerVehicle& newcomer = *level->FindPlayerVehicle(BT7);
    EXPECT_FALSE(newcomer.IsDead()) << "one that joins in the middle of a level has not fallen";
    EXPECT_EQ(newcomer.Health(), newcomer.MaxHealth());
    // The spawns are reset between leaving and joining, so the vehicle really is taken off the
    // field and placed anew.
    team.RemoveFromTeam(PANZER1);
    level->ResetPlayerVehicleSpawns();
    team.AddToTeamAtPosition(1, PANZER1);
    level->ResetPlayerVehicleSpawns();
    EXPECT_TRUE(Tank().IsDead()) << "one that fell does not rise by leaving the team and joining again";

    // Further building and resuming the level lift the health by 800, from -10 to 790: the
    // overkill is carried over and not forgiven.
    Build(0.45f);
    level->ResumeLevel();
    EXPECT_FALSE(Tank().IsDead());
    EXPECT_EQ(Tank().Health(), 790);
}

TEST_F(BattleTest, ATapHurtsByItsLevelAndHaltsTheEnemy)
{
    HoldFire();
    container["grounds"][0]["speed"] = 0;
    Start();
    Fight(1);
    const Vec2 position = Enemy().Position();
    Enemy().ApplyClickDamage();
    // The first tap takes 1 and the second, at this level, takes 4, which leaves 15 of 20.
    tapLevel = 99;
    Enemy().ApplyClickDamage();
    EXPECT_EQ(Enemy().Health(), 20 - 1 - 4);
    // The enemy still stands 0.45 seconds after the taps and has moved on by 0.65.
    Fight(0.45f);
    EXPECT_EQ(Enemy().Position(), position);
    Fight(0.2f);
    EXPECT_GT(Enemy().Position().y, position.y);
}

TEST_F(BattleTest, AGunWaitsForReachAndAimAndThenHitsWithTheLevelsDamage)
{
    EnemyRow()["armor"] = "100";
    root["player_vehicles"][0]["guns"][0]["turn_speed"] = 20;
    Start();
    // Set while the battle runs, so the damage has to be taken from the model's level of the
    // moment: 40 of the enemy's 100.
    Model().CampaignLevel = 19;
    Fight(0.1f);
    // Far off to the side, the enemy makes the gun turn a long way before it can fire.
    Enemy().MoveBy({-1000, 0});
    // A full reload means that the gun has not fired yet. Until the enemy is within reach, the gun
    // must not even begin to turn.
    while (Tank().Guns()[0].ReloadProgress() == 1 && level->Time() < 10) {
        if (Tank().Position().y - Enemy().Position().y > Field::REACH) {
            ASSERT_EQ(Tank().Guns()[0].Angle(), 0);
        }
        level->Update(0.02f);
    }
    EXPECT_NEAR(Tank().Guns()[0].Angle(), (Enemy().Position() - Tank().Position()).Angle(), 1);
    Fight(0.6f, 0.3f);
    EXPECT_EQ(Enemy().Health(), 60);
}

TEST_F(BattleTest, SplashHurtsEachEnemyInItsScaledRadiusOnce)
{
    HoldFire();
    LevelRow()["min_spawn_freq"] = LevelRow()["max_spawn_freq"] = "0.1";
    Start();
    Fight(0.25f);
    // The splash of 80 is scaled to something between 89 and 91, so the second enemy is hit and
    // the third is not. The first stands at the very centre and still loses 5 only once.
    const std::array<float, 3> offsets{0, 89, 91};
    std::vector<CampaignVehicle*> targets;
    for (int i = 0; i < 3; ++i) {
        Enemy(i).MoveBy(Vec2{200 + offsets[i], 300} - Enemy(i).Position());
        targets.push_back(&Enemy(i));
    }
    BattleEffects effects;
    Bullet(data.bulletPrefabs[1], {5, 80}, {200, 300}, {200, 300}).Update(0.02f, targets, effects);
    EXPECT_EQ(Enemy(0).Health(), 15);
    EXPECT_EQ(Enemy(1).Health(), 15);
    EXPECT_EQ(Enemy(2).Health(), 20);
}

TEST_F(BattleTest, AFollowingBulletHitsWhereverItsTargetGoesAndAnAimedOneWhereItWas)
{
    HoldFire();
    Start();
    Fight(0.1f);
    Enemy().MoveBy(Vec2{100, 300} - Enemy().Position());
    const std::vector<CampaignVehicle*> targets{&Enemy()};
    // Both bullets start out for the same place. Only the second is told to follow, and then the
    // enemy moves 300 aside.
    Bullet aimed(data.bulletPrefabs[0], {5}, {100, 800}, Enemy());
    Bullet following(data.bulletPrefabs[0], {5}, {100, 800}, Enemy());
    following.Follow(Enemy());
    Enemy().MoveBy({300, 0});

    BattleEffects effects;
    for (int frame = 0; frame < 100 && !following.IsTargetReached(); ++frame) {
        aimed.Update(0.02f, targets, effects);
        following.Update(0.02f, targets, effects);
    }
    EXPECT_TRUE(aimed.IsTargetReached());
    EXPECT_EQ(aimed.Position(), (Vec2{100, 300}));
    EXPECT_TRUE(following.IsTargetReached());
    // One hit of 5 out of 20: the aimed bullet reached the empty spot and hurt nobody.
    EXPECT_EQ(Enemy().Health(), 15);
}

TEST_F(BattleTest, UltimatesDropTheirBombsWhateverTheFrames)
{
    // Each case holds the amount, the duration, the frame length and the bombs expected. 4.5 is
    // cut to 4, a single frame of 4 seconds still drops all 5, a duration below zero does not lose
    // any, and a huge amount stops at 200.
    const std::vector<std::tuple<const char*, const char*, float, int>> cases{
        {"5", "3", 0.02f, 5}, {"4.5", "3", 0.02f, 4}, {"5", "3", 4, 5},
        {"0", "3", 0.02f, 0}, {"5", "-1", 0.02f, 5},  {"1e9", "0", 0.02f, 200}};
    for (const auto& [amount, duration, frameTime, bombs] : cases) {
        for (const UltimateType type : {UltimateType::AIRSTRIKE, UltimateType::ARTILLERY}) {
            TankRow()["ultimate_amount"] = amount;
            TankRow()["ultimate_duration"] = duration;
            Start();
            // The counts would otherwise add up over the cases.
            sounds.clear();
            level->UseUltimate(type, Model().GameDesign);
            Fight(4, frameTime);
            EXPECT_EQ(sounds["BombShootSound"], bombs) << amount << " in " << duration;
            EXPECT_TRUE(level->Ultimates().Running().empty());
        }
    }
    EXPECT_THROW(level->UseUltimate(UltimateType::NONE, Model().GameDesign), std::invalid_argument);
}

TEST_F(BattleTest, ADropMovesOrSwapsVehiclesInTheTeamToo)
{
    team.AddToTeamAtPosition(4, BT7);
    Start();
    // The first drop swaps the two vehicles, the second moves BT7 from 1 to the empty cell 8, and
    // the third, onto its own cell, changes nothing.
    level->OnSimpleDragAndDropEvent(1, 4);
    level->OnSimpleDragAndDropEvent(1, 8);
    level->OnSimpleDragAndDropEvent(8, 8);
    EXPECT_EQ(team.FilledSpots(), (std::vector{PANZER1, BT7}));
    EXPECT_EQ(team.GetVehiclePosition(BT7), 8);
    EXPECT_EQ(Tank().Position(), Field::CellCenter(4));
}

TEST_F(BattleTest, TheGroundAlwaysCoversTheFieldWithFreshDecorations)
{
    Start();
    Fight(120, 0.1f);
    const auto& tiles = level->Ground().Tiles();
    EXPECT_GT(level->Ground().Distance(), 4000);
    // The tiles run from the lowest to the highest, with y growing downwards. The front one must
    // reach the bottom edge of the field and the back one its top edge, or a gap would show.
    EXPECT_GE(tiles.front().top + GroundTile::HEIGHT, Field::SIZE.y);
    EXPECT_LE(tiles.back().top, 0);
    for (const GroundTile& tile : tiles) {
        EXPECT_FALSE(tile.sideObjects.empty());
        EXPECT_LT(tile.centerObjects.size(), UILoopingGround::CENTER_OBJECTS_PER_SCREEN);
    }
}

} // namespace
