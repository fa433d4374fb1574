/*
 * Checks the texts in which single values are saved, and the list of keys they are saved under,
 * without loading a scene. Most tests read a text and write it back, so that reader and writer are
 * held to the same form. Others pass malformed text and fix how it is refused: by an exception, by
 * an empty result or by skipping the entry. The fixture offers a currency on a clock that stands
 * at tick 1000, which decides the boosts that are still running.
 */
#include "workshop/save/SaveFormat.h"

#include "engine/log/Log.h"
#include "workshop/save/SaveKeys.h"

#include <gtest/gtest.h>

#include <set>

using namespace SaveFormat;

namespace {

class SaveFormatTest : public testing::Test {
protected:
    SerializedCurrency NewCash()
    {
        return {clock, {.freeBoost = FreeBoost(4, 2, 5min), .purchasableBoosts = {{5, 4, 10min, 5}}}};
    }

    // The clock has to be declared before the currency, which receives it when it is built.
    ManualClock clock{FromTicks(1000)};
    SerializedCurrency cash = NewCash();
};

} // namespace

TEST(SaveKeys, ListsEveryKeyOnceInAFixedOrder)
{
    const auto& keys = SaveKeys::All();
    // The set drops repeats, so this counts distinct keys: 43 general ones at indices 0 to 42,
    // then the 33 that belong to vehicles.
    ASSERT_EQ(std::set(keys.begin(), keys.end()).size(), 76U);
    EXPECT_EQ(keys.front(), "TIME");
    EXPECT_EQ(keys[43], "UPGRADES_PANZER1");
    EXPECT_EQ(keys[44], "BUILT_PARTS_PANZER1");
    EXPECT_EQ(keys.back(), "VEHICLE_CAMPAIGN_LEVEL_DEBUG");
}

// PerVehicleKey wants the exact spelling and throws otherwise; TryGetMember ignores case and
// returns nothing for an unknown name. Neither knows the general keys, such as TIME.
TEST(SaveKeys, FindsOnlyTheKeysOfVehiclesByText)
{
    EXPECT_EQ(SaveKeys::Count(), 33U);
    EXPECT_EQ(SaveKeys::PerVehicleKey("UPGRADES_TIGER2"), "UPGRADES_TIGER2");
    EXPECT_EQ(SaveKeys::TryGetMember("built_Parts_panzer1"), "BUILT_PARTS_PANZER1");
    for (const char* text : {"TIME", "BUILT_PARTS_", "built_parts_panzer1", "BUILT_PARTS_COMING_SOON"})
        EXPECT_THROW(SaveKeys::PerVehicleKey(text), std::out_of_range) << text;
    for (const char* name : {"time", "TWELVE_TRAITS", "", "UPGRADES_PANZER"})
        EXPECT_EQ(SaveKeys::TryGetMember(name), std::nullopt) << name;
}

TEST_F(SaveFormatTest, TicksOutsideTheCalendarAreRefused)
{
    EXPECT_EQ(ReadTime(Write(MAX_DATE_TIME)), MAX_DATE_TIME);
    // The second text is one tick past the calendar's end, and the fourth does not fit into 64
    // bits.
    for (const char* text :
         {"-1", "3155378976000000000", "9223372036854775807", "99999999999999999999", "1.5"})
        EXPECT_THROW(ReadTime(text), std::invalid_argument) << text;
    EXPECT_THROW(ReadTimeSpan("9223372036854775807"), std::invalid_argument);
    EXPECT_EQ(ReadTimeSpan("-9223372036854775808"), 0s);
}

TEST_F(SaveFormatTest, NumbersKeepTheirForms)
{
    // A decimal keeps its trailing zero, while a number with a suffix is written out in full.
    EXPECT_EQ(Write(ReadDecimal("0.10")), "0.10");
    EXPECT_EQ(Write(ReadSuffixNumber("1.23M")), "1230000");
    EXPECT_THROW(ReadPlainNumber("1.23M"), std::invalid_argument);
    EXPECT_EQ(ReadSuffixDecimal(WriteSuffixDecimal(2500)), 2500);
    EXPECT_EQ(ReadSuffixDecimal("1.2349"), 1.234_dec);
}

TEST_F(SaveFormatTest, RecordsAndListsSurviveARoundTrip)
{
    EXPECT_EQ(Write(ReadAudioSettings("tRUE;false")), "True;False");
    EXPECT_EQ(Write(ReadDatedNumber("52;1000")), "52;1000");
    EXPECT_EQ(Write(ReadStarterPack("True;1000").value()), "True;1000");
    EXPECT_EQ(Write(ReadStarterPack("False;").value()), "False;");
    EXPECT_EQ(WriteTimes(ReadTimes("0;7")), "0;7");
    EXPECT_EQ(WriteVehicleTypes(ReadVehicleTypes("1,10,2")), "1,10,2");
    EXPECT_TRUE(ReadTimes("").empty());

    EXPECT_THROW(ReadAudioSettings("True;1"), std::invalid_argument);
    EXPECT_THROW(ReadDatedNumber("52"), std::invalid_argument);
    // A missing separator gives an empty result here, where the dated number above throws.
    EXPECT_EQ(ReadStarterPack("True"), std::nullopt);
}

TEST_F(SaveFormatTest, PartListsEndWithTheLastBuiltPart)
{
    // Each pair is a built count and an upgrade level. The last part has nothing built, so it is
    // dropped with its level 2; the second stays to hold its place, but its level 3 is written as
    // 0.
    const std::vector<PartProgress> parts{{2, 1}, {0, 3}, {5, 0}, {0, 2}};
    EXPECT_EQ(WriteBuiltParts(parts), "2,0,5");
    EXPECT_EQ(WriteUpgrades(parts), "1,0,0");
    // A level without a part, here the 9, is ignored, whereas a part without a level makes the
    // reader throw.
    EXPECT_EQ(ReadParts("2,0", "1,0,9"), (std::vector<PartProgress>{{2, 1}, {0, 0}}));
    EXPECT_TRUE(ReadParts("", "").empty());
    EXPECT_THROW(ReadParts("2,0,5", "1,0"), std::invalid_argument);
}

TEST_F(SaveFormatTest, BadTeamItemsAreLoggedAndSkipped)
{
    const Log::Recorder log;
    EXPECT_EQ(WriteTeam(ReadTeam("0,1;9,1;-1,1;2,11;3;x,1;;8,10;")), "0,1;8,10;");
    // Five items are reported: 9,1 and -1,1 and 2,11 and 3 and x,1. The empty item between two
    // separators is skipped silently.
    EXPECT_EQ(log.Lines().size(), 5U);
}

TEST_F(SaveFormatTest, PrestigeAndActiveBoostsSurviveARoundTrip)
{
    EXPECT_EQ(WriteBoosts(cash), "0,1,0");
    cash.Prestige = 1.5_dec;
    cash.BoostController.SetBoost(4, 2, TimeSpan(600), FromTicks(1500));
    // Its time, 900, lies behind the clock's 1000, so this boost is over and missing from the
    // text. The one at 1500 is still running, and the one without times is written with two zeros.
    cash.BoostController.SetBoost(5, 4, TimeSpan(600), FromTicks(900));
    cash.BoostController.SetBoost(6, 3, std::nullopt, std::nullopt);
    const std::string text = WriteBoosts(cash);
    EXPECT_EQ(text, "0,1.5,0;4,2,1500,600;6,3,0,0");

    SerializedCurrency loaded = NewCash();
    EXPECT_TRUE(RestoreBoosts(text, loaded, MissingDuration::FROM_INVENTORY));
    EXPECT_EQ(WriteBoosts(loaded), text);
}

TEST_F(SaveFormatTest, ABadBoostEntryEndsItsList)
{
    // The entry before the bad one is kept and the one after it is dropped. "6,2,1500" is bad only
    // because its missing duration is looked up in the inventory, which has no boost 6; boost 5
    // gets its 10 minutes that way.
    for (const std::string bad :
         {"6,2", "-6,2,0", "6,x,0", "6,2,9223372036854775807,1", "6,2,0,x", "6,2,1500"}) {
        SerializedCurrency loaded = NewCash();
        EXPECT_FALSE(RestoreBoosts("5,4,1500;" + bad + ";7,2,0", loaded, MissingDuration::FROM_INVENTORY))
            << bad;
        EXPECT_EQ(loaded.BoostController.StartedBoosts(),
                  (std::vector<Boost>{{5, 4, 10min, FromTicks(1500)}}));
    }
    // With no duration asked for, the same entry is accepted.
    EXPECT_TRUE(RestoreBoosts("6,2,1500", cash, MissingDuration::NONE));
}

TEST_F(SaveFormatTest, BoostCountsBelongToKnownBoosts)
{
    RestoreBoostCounts("5:3;4:1", cash);
    EXPECT_EQ(WriteBoostCounts(cash), "4:1;5:3");
    // The currency was set up with boosts 4 and 5 only, so a count for 6 is refused.
    EXPECT_THROW(RestoreBoostCounts("6:1", cash), std::invalid_argument);
}
