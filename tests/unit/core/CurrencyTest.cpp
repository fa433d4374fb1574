/*
 * Checks what a currency earns while playing and while away, and how it is spent and reset.
 * Offline income is gathered in two steps: AddTimeOffline adds each absence to a waiting amount,
 * and GrantOfflineIncome later pays that out. The fixture produces 10 per second, pays absences at
 * the full rate and caps each at two hours, so expected amounts can be worked out by hand.
 */
#include "core/currency/Currency.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

CurrencySetup TestSetup()
{
    return {.defaultAmount = 8000,
            .freeBoost = FreeBoost(4, 2, 5min),
            .pictures = {.icon = "cash", .boostIcons = {{2, "boost-x2"}}}};
}

class CurrencyTest : public testing::Test {
protected:
    CurrencyTest()
    {
        cash.BaseProduction = 10;
        cash.OfflineMaxTime = 2h;
        cash.OfflineProductionModifier = 1;
    }

    // Notes the time before moving the clock, as a saved game would on closing. A negative span
    // plays a clock that was set back.
    void StayAway(TimeSpan span)
    {
        const DateTime left = clock.UtcNow();
        clock.Advance(span);
        cash.AddTimeOffline(left);
    }

    ManualClock clock;
    const DateTime start = clock.UtcNow();
    SerializedCurrency cash{clock, TestSetup()};
};

} // namespace

TEST_F(CurrencyTest, BoostsRaiseProductionButNotTimeWarps)
{
    cash.Prestige = 1.5_dec;
    cash.BoostController.SetBoost(1, 4, 1h, start + 1h);
    // 10 * 1.5 * 4 = 60, whereas the hour of time warp leaves the boost out: 10 * 1.5 * 3600 =
    // 54,000.
    EXPECT_EQ(cash.CalculateBoostedProduction(), 60);
    EXPECT_EQ(cash.CalculateTimeWarp(3600), 54'000);

    // A multiplier of 0 does not stop production; it falls back to the unboosted 10 * 1.5.
    cash.BoostController.SetBoost(2, 0, 1h, start + 1h);
    EXPECT_EQ(cash.CalculateBoostedProduction(), 15);
}

TEST_F(CurrencyTest, SpendTellsWhetherItPaid)
{
    const Log::Recorder log;
    cash.Add("1.2K");
    // One ten-thousandth too much is refused, and the amount stays whole for the next call.
    EXPECT_FALSE(cash.Spend(1200.0001_dec));
    EXPECT_TRUE(log.Contains("Can't spend more than user has."));
    EXPECT_TRUE(cash.Spend(1200));
    EXPECT_EQ(cash.Amount, 0);
}

TEST_F(CurrencyTest, WhileAwayTimedBoostsAddUpForTheWholeSecondsTheyLasted)
{
    cash.OfflineProductionModifier = 0.1_dec;
    cash.BoostController.SetBoost(1, 2, 1min, start + 30'500ms);
    cash.BoostController.SetBoost(2, 4, 1min, start + 50s);
    cash.BoostController.SetBoost(3, 6, 1min, start - 1s);
    cash.BoostController.SetBoost(4, 8, std::nullopt, std::nullopt);
    StayAway(100'900ms);
    // Boosts that overlap are added here, not multiplied: 30 whole seconds at 20 plus 50 at 40.
    // The 50 seconds after the last one ends pay the plain 10. The expired boost and the one
    // without an end add nothing, and the modifier of 0.1 divides the sum by ten.
    EXPECT_EQ(cash.OfflineAmount, (20 * 30 + 40 * 50 + 10 * 50) / 10);
}

TEST_F(CurrencyTest, EachAbsenceIsCappedOnItsOwnAndPaidOnce)
{
    cash.BoostController.SetBoost(1, 2, 5h, start + 5h);
    StayAway(10h);
    StayAway(3h);
    EXPECT_EQ(cash.OfflineTime, 13h);
    // The first absence pays two hours at 20, as the boost was still running when it began; the
    // second pays two hours at 10. The time reported is not capped.
    EXPECT_EQ(cash.OfflineAmount, 144'000 + 72'000);

    cash.GrantOfflineIncome(2);
    // The first call paid 216,000 twice over and emptied the waiting amount, so this one adds
    // nothing.
    cash.GrantOfflineIncome(2);
    EXPECT_EQ(cash.Amount, 432'000);
    EXPECT_EQ(cash.OfflineTime, 0s);
}

TEST_F(CurrencyTest, AClockSetBackPaysNothingAndTakesNothing)
{
    cash.BoostController.SetBoost(1, 2, 1h, start + 1h);
    StayAway(10s);
    StayAway(-1h);
    EXPECT_EQ(cash.OfflineTime, 10s);
    EXPECT_EQ(cash.OfflineAmount, 200);
}

TEST_F(CurrencyTest, ResetClearsWhatWaitsAndKeepsProduction)
{
    StayAway(1min);
    cash.PendingAmount = 5;
    cash.Prestige = 3;
    cash.ResetToDefault();
    EXPECT_EQ(cash.Amount, 8000);
    EXPECT_EQ(cash.PendingAmount + cash.OfflineAmount, 0);
    EXPECT_EQ(cash.OfflineTime, 0s);
    // Prestige survives the reset, which gives 10 * 3.
    EXPECT_EQ(cash.CalculateBoostedProduction(), 30);
}

TEST_F(CurrencyTest, OnlyAnEventCurrencyInsistsOnItsBoostIcons)
{
    const RuntimeCurrency medals(clock, TestSetup());
    // The key was set as 2 and is found by 2.0, so the number of decimals does not matter to the
    // lookup.
    EXPECT_EQ(medals.GetBoostIcon(2.0_dec), "boost-x2");
    EXPECT_THROW(medals.GetBoostIcon(3), std::out_of_range);
    EXPECT_EQ(cash.GetBoostIcon(3), "");
    EXPECT_EQ(cash.FlowAnimationIcon(), "cash");
}
