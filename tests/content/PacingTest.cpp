#include "pacing/ShippedCampaign.h"
#include "pacing/SimulatedPlayer.h"

#include <gtest/gtest.h>

namespace {

constexpr float FULL_FRAME_RATE = 1 / 60.f;

TEST(Pacing, LevelOneIsWonQuicklyByAPanzerJustOverATenthBuiltAndLeftToItself)
{
    const CampaignData data = LoadShippedCampaign(BUNDLE_DIR);
    Army army;
    std::vector<VehiclePartModel>& parts = army.vehicles.front().Parts;
    for (auto part = parts.begin(); CalculateVehicleProgress(parts) <= 0.1f; part += part->IsFinished())
        part->SetStage(part->Stage() + 1);
    Chance chance(1);
    for (int attempt = 0; attempt < 20; ++attempt) {
        Battle battle(data, 1, army, chance, {FULL_FRAME_RATE, false});
        ASSERT_TRUE(battle.Win());
        EXPECT_LT(battle.Seconds(), 20);
    }
}

TEST(Pacing, TheSecondVehicleIsAffordableInOneSittingOfTwoHours)
{
    const CampaignData data = LoadShippedCampaign(BUNDLE_DIR);
    SimulatedPlayer player(data, {.intervals = {0h}});
    player.Play(30);
    ASSERT_FALSE(player.purchases.empty());
    EXPECT_LT(player.purchases.front().elapsed, 2h);
}

TEST(Pacing, AnOrdinaryPlayerBuysEveryVehicleAndWinsEveryLevelWithoutAWall)
{
    const CampaignData data = LoadShippedCampaign(BUNDLE_DIR);
    SimulatedPlayer player(data, {});
    player.Play(data.levels.size());
    ASSERT_EQ(player.victories.size(), data.levels.size());
    EXPECT_EQ(player.purchases.size(), BUILDABLE_VEHICLES.size() - 1);

    Chance chance(2);
    for (const SimulatedPlayer::Victory& victory : player.victories) {
        SCOPED_TRACE(victory.level);
        EXPECT_LE(victory.wall, SimulatedPlayer::LONGEST_WALL);
        // Every boss and the level halfway to it are fought again at the game's frame rate. A first win may
        // have been a lucky one, so there are several tries.
        bool isConfirmed = victory.level % 5 != 0;
        for (int tries = 0; tries < 20 && !isConfirmed; ++tries)
            isConfirmed = Battle(data, victory.level, *victory.army, chance, {FULL_FRAME_RATE}).Win();
        EXPECT_TRUE(isConfirmed);
    }
}

TEST(Pacing, ThePlayerWhoStopsBuyingVehiclesGetsStuck)
{
    const CampaignData data = LoadShippedCampaign(BUNDLE_DIR);
    // The vehicles owned, and the level that they do not reach. The pacing tool tries every count.
    for (const auto& [vehicles, level] : {std::pair{1U, 60U}, {9U, 250U}}) {
        SimulatedPlayer player(data, {.vehicles = vehicles});
        player.Play(level);
        EXPECT_LT(player.victories.size(), level - 1) << vehicles;
    }
}

} // namespace
