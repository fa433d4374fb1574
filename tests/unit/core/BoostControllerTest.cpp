/*
 * Checks how boosts combine, run out, get extended and survive changes of the clock. The
 * controller reads time from a manual clock, so tests move time by hand and reach the exact moment
 * of expiry. SetBoost takes an id, a multiplier, a total run and an end; without an end the boost
 * does not expire.
 */
#include "core/boosts/BoostController.h"

#include <gtest/gtest.h>

class BoostControllerTest : public testing::Test {
protected:
    // Has to stand first, since the two members below are initialised from it.
    ManualClock clock;
    const DateTime start = clock.UtcNow();
    BoostController boosts{clock};
};

TEST_F(BoostControllerTest, ActiveBoostsMultiplyUntilTheMomentTheyExpire)
{
    EXPECT_EQ(boosts.CombinedBoost(), 1);
    boosts.SetBoost(1, 2, 1min, start + 1min);
    boosts.SetBoost(2, 4, std::nullopt, std::nullopt);
    EXPECT_EQ(boosts.CombinedBoost(), 8);

    clock.Advance(1min);
    EXPECT_EQ(boosts.CombinedBoost(), 4);
    EXPECT_EQ(boosts.ActiveBoosts().size(), 1U);
    EXPECT_FALSE(boosts.TryGetBoost(1));
    EXPECT_TRUE(boosts.TryGetBoost(2));
    // An expired boost no longer counts, but its entry stays stored until RemoveBoost takes it
    // out.
    EXPECT_EQ(boosts.GetBoostMultiplier(1), 2);

    boosts.RemoveBoost(1);
    EXPECT_EQ(boosts.GetBoostMultiplier(1), 0);
}

TEST_F(BoostControllerTest, ARunningBoostIsExtendedAndAnyOtherStartsAfresh)
{
    struct Case {
        std::optional<DateTime> storedEnd;
        TimeSpan left, total;
    };
    // Each case starts with a total of 10 minutes and adds 5. With 2 left that makes 7 and the
    // total stands; with 9 left it makes 14, which raises the total. A boost ending at this very
    // moment still keeps its total, while one that ended a second ago, or has no end, is replaced.
    const Case cases[] = {
        {start + 2min, 7min, 10min}, {start + 9min, 14min, 14min}, {start, 5min, 10min},
        {start - 1s, 5min, 5min},    {std::nullopt, 5min, 5min},
    };
    for (const Case& test : cases) {
        FreeBoost kind(7, 2, 5min);
        boosts.SetBoost(7, 3, 10min, test.storedEnd);
        boosts.StartOrExtendBoost(kind);
        // The multiplier is 2 in each case, so the stored 3 gives way to that of the new kind.
        EXPECT_EQ(boosts.StartedBoosts(), (std::vector<Boost>{{7, 2, test.total, start + test.left}}));
        EXPECT_EQ(kind.LastActivationTime, start);
    }
}

TEST_F(BoostControllerTest, TheLatestEndingBoostIsTimedAndOnATieTheFirstStored)
{
    boosts.SetBoost(1, 2, 1h, std::nullopt);
    boosts.SetBoost(2, 2, 1h, start);
    EXPECT_FALSE(boosts.LatestEndingBoost());

    boosts.SetBoost(9, 2, std::nullopt, start + 2min);
    boosts.SetBoost(3, 2, 1h, start + 2min);
    boosts.SetBoost(4, 2, 1h, start + 1min);
    // Boost 9 wins over 3 because it was stored earlier, not by its id. A total that was not given
    // reads as TimeSpan::min().
    EXPECT_EQ(boosts.LatestEndingBoost(), (Boost{9, 2, TimeSpan::min(), start + 2min}));
}

TEST_F(BoostControllerTest, AClockSetBackLeavesNoBoostMoreThanItsWholeRun)
{
    FreeBoost kind(7, 2, 5min);
    boosts.StartOrExtendBoost(kind);
    boosts.SetBoost(8, 3, std::nullopt, std::nullopt);
    clock.Advance(3min);

    clock.Advance(-1h);
    // Two minutes were left, and going back an hour would make that 62. The end is pulled in so
    // that no more than the total of 5 remains.
    EXPECT_EQ(boosts.LatestEndingBoost(), (Boost{7, 2, 5min, clock.UtcNow() + 5min}));
    clock.Advance(5min);
    EXPECT_EQ(boosts.CombinedBoost(), 3);

    // It stays held once the clock is right again, and extending it does not bring the lost hour back.
    clock.Advance(-5min);
    boosts.StartOrExtendBoost(kind);
    EXPECT_EQ(boosts.TryGetBoost(7), (Boost{7, 2, 10min, clock.UtcNow() + 10min}));
}
