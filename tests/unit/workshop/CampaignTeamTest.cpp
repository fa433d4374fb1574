/*
 * Checks how vehicles take and leave the numbered slots of a campaign team, and how positions
 * outside the grid are handled: adding there throws, while reading there logs and returns
 * COMING_SOON.
 */
#include "workshop/team/CampaignTeam.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

using enum VehicleType;

TEST(CampaignTeam, FillsTheFirstEmptySlotUntilItIsFull)
{
    CampaignTeam team;
    team.AddToTeamAtPosition(2, TIGER);
    team.AddToTeamAtPosition(0, BT7);
    EXPECT_TRUE(team.AddToTeam(T34));
    EXPECT_EQ(team.FilledSpots(), (std::vector{BT7, T34, TIGER}));

    for (int slot = 3; slot < CampaignTeam::TOTAL_TEAM_SLOTS; ++slot)
        team.AddToTeam(STUART);
    EXPECT_FALSE(team.AddToTeam(PANZER1));
    EXPECT_EQ(team.GetVehiclePosition(PANZER1), -1);

    // Only the first STUART leaves, from slot 3, so the next one is found at 4.
    team.RemoveFromTeam(STUART);
    EXPECT_EQ(team.GetVehiclePosition(STUART), 4);
}

TEST(CampaignTeam, RefusesPositionsOffTheGrid)
{
    CampaignTeam team;
    const Log::Recorder log;
    EXPECT_THROW(team.AddToTeamAtPosition(9, BT7), std::out_of_range);
    EXPECT_EQ(team.VehicleAtPosition(-1), COMING_SOON);
    EXPECT_TRUE(log.Contains("Position out of bounds: -1"));
}
