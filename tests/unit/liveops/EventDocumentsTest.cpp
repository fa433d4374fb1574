/*
 * Checks how event documents and the player's event state pass between JSON and the game's types.
 * An event goes from text to an EventDataModel, which can be written back or checked with
 * RequirePlayable, and from there to EventData through ToData. EventState is read and written
 * directly, and its tests compare the stored text itself, since saved data has to stay readable.
 */
#include "liveops/events/data/EventDocuments.h"

#include "liveops/events/data/EventState.h"
#include "services/cloud/CloudJson.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

EventDataModel ReadEvent(std::string_view text)
{
    return EventDataModel::FromJson(CloudJson::Parse(text));
}

TEST(EventDocuments, ASparseDocumentSurvivesItsCache)
{
    const EventDataModel read = ReadEvent(R"({
        "scene_variables": {"sky_color": "#ff0000", "ground_color": "#12345g", "effect_type": "Falling"},
        "progress_steps": [{"actual_tank_id": 4}, {"unlock_cost": "1.2T", "prize": {"boost_multiplier": 2}}]})");
    // The model is written and read once more before it is converted, so a member that was absent
    // at first must also survive the second reading.
    const EventData event = ReadEvent(CloudJson::Dump(read.ToJson(), true)).ToData({});

    EXPECT_EQ(ColorUtils::ToHex(event.Scene.SkyColor), "FF0000");
    // "#12345g" has a digit that is not hexadecimal; the colour falls back to white and the
    // document is still accepted.
    EXPECT_EQ(ColorUtils::ToHex(event.Scene.GroundColor), "FFFFFF");
    EXPECT_EQ(event.Scene.EffectType, Particles::None);
    ASSERT_EQ(event.ProgressSteps.size(), 2U);
    EXPECT_TRUE(event.ProgressSteps[0].IsUnlocked);
    EXPECT_TRUE(event.ProgressSteps[0].Prize.Boosts.empty());
    const EventProgress& second = event.ProgressSteps[1];
    EXPECT_EQ(second.Prize.Boosts.at(0).Multiplier, 2);
    // The cost of 1.2T is 1'200'000'000'000, and a balance must exceed it: the exact sum is not
    // enough, one more is.
    EXPECT_FALSE(second.CanBeUnlockedWith(1'200'000'000'000));
    EXPECT_TRUE(second.CanBeUnlockedWith(1'200'000'000'001));
}

TEST(EventDocuments, AFractionBeyondTheRangeOfAFloatIsRefused)
{
    EXPECT_EQ(ReadEvent(R"({"scene_variables": {"effect_speed": "-3e38"}})").Scene.EffectSpeed, -3e38f);
    // The largest float is about 3.4e38, so both values are out of range. The second keeps its
    // quotes in the JSON, which covers numbers sent as text as well as bare ones.
    for (const char* speed : {"1e39", R"("-3.5e38")"})
        EXPECT_THROW(ReadEvent(fmt::format(R"({{"scene_variables": {{"effect_speed": {}}}}})", speed)),
                     std::invalid_argument)
            << speed;
}

TEST(EventDocuments, WhatCannotBePlayedIsRefused)
{
    // The set holds currency names that are already taken, so an event that calls its own currency
    // CASH is refused.
    const auto check = [](const std::string& currency, const std::string& steps) {
        ReadEvent(R"({"currency_name": ")" + currency + R"(", "progress_steps": [)" + steps + "]}")
            .RequirePlayable({"CASH"});
    };
    const std::string step = R"({"copied_tank_id": 1, "actual_tank_id": 4})";
    EXPECT_NO_THROW(check("Snow", step));
    // The test vehicle lends its numbers, but has no look of its own.
    EXPECT_NO_THROW(check("Snow", R"({"copied_tank_id": 11, "actual_tank_id": 4})"));
    EXPECT_THROW(check("CASH", step), std::invalid_argument);
    // In turn: no steps, a step that is not an object, the same step twice, an unknown vehicle to
    // copy, the test vehicle as the one shown, and no shown vehicle.
    for (const std::string& steps : std::vector<std::string>{
             "", "7", step + "," + step, R"({"copied_tank_id": 99, "actual_tank_id": 4})",
             R"({"copied_tank_id": 1, "actual_tank_id": 11})", R"({"copied_tank_id": 1})"})
        EXPECT_THROW(check("Snow", steps), std::invalid_argument) << steps;
}

TEST(EventPrize, ASumHasOneBoostForEachMultiplierAndDoesNotOverflow)
{
    EventPrize sum;
    sum.Add({.Crystals = 2'000'000'000, .TokenId = 7, .TokenCount = 3, .Boosts = {{1, 4}, {1, 2}}});
    // The crystals would come to 4'000'000'000, beyond an int, and stop at its maximum. NO_TOKEN
    // leaves token 7 in place, and the boost joins the earlier one with multiplier 2, whose count
    // becomes 2.
    sum.Add({.Crystals = 2'000'000'000, .TokenId = NO_TOKEN, .Boosts = {{1, 2.0_dec}}});

    EXPECT_EQ(sum.Crystals, std::numeric_limits<int>::max());
    EXPECT_EQ(sum.TokenId, 7);
    ASSERT_EQ(sum.Boosts.size(), 2U);
    EXPECT_EQ(sum.Boosts[1].Count, 2);
}

TEST(EventState, KeepsItsStoredForm)
{
    EventState state;
    state.Currency.OfflineTime = 26h + 500ms;
    state.Currency.OfflineMaxTime = 2h;
    // The expiration is above 2^53, so a passage through a double would lose its last digit.
    state.Currency.Boosts = {{1, 4, 10, 640'000'000'000'000'001}};
    state.Progresses = {{true, false, VehicleType::T34, {{"Engine", {12, 3}}}}};
    const std::string text = CloudJson::Dump(state.ToJson());

    // 26 hours are written as one day and two hours, and the fraction has seven digits, in units
    // of 100 nanoseconds.
    for (const char* expected : {R"("offline_time":"1.02:00:00.5000000","offline_max_time":"02:00:00")",
                                 R"("expiration":640000000000000001)",
                                 R"("vehicle_type":4,"parts":{"Engine":{"stage":12,"upgrade_level":3}})"})
        EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_EQ(CloudJson::Dump(EventState::FromJson(CloudJson::Parse(text)).ToJson()), text);
    EXPECT_THROW(EventState::FromJson(CloudJson::Parse(R"({"data_version": 2})")), EventStateVersionError);
}

TEST(EventState, ReadsOnlySpansThatItCanWriteBack)
{
    const auto offlineTime = [](const std::string& span) {
        return EventState::FromJson(CloudJson::Parse(R"({"data_version": 3, "currency": {"offline_time": ")" +
                                                     span + R"("}})"))
            .Currency.OfflineTime;
    };
    // One tick short of a million days, the longest span that six digits of days can hold.
    EXPECT_EQ(offlineTime("-999999.23:59:59.9999999"), -(TimeSpan(1'000'000 * 24h) - TimeSpan(1)));
    // Hours stop at 23, minutes and seconds at 59, and the hours need two digits.
    for (const char* span : {"999999.24:00:00", "00:60:00", "00:00:60", "1.2:00:00"})
        EXPECT_THROW(offlineTime(span), std::invalid_argument) << span;
}

} // namespace
