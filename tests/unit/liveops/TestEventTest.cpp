/*
 * Checks the built-in demo event by sending it through the same JSON forms as a real one. The
 * dates, the event's data and its token are separate parts of TestEvent, so they are written and
 * read back separately. The data must then pass RequirePlayable before its converted steps and
 * prizes are compared.
 */
#include "liveops/events/data/TestEvent.h"

#include "services/cloud/CloudJson.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(TestEvent, IsADayLongAndReadsBackAsAPlayableEvent)
{
    // The moment is 01:30, not midnight, so the checks below show that the day is counted from the
    // given time.
    const DateTime now = FromDate(January / 1 / 2030) + 90min;
    const TestEvent demo(now);

    const EventDates dates = EventDates::FromJson(
        CloudJson::Parse(CloudJson::Dump(EventDates{{{TestEvent::ID, demo.Dates}}}.ToJson())));
    ASSERT_EQ(dates.entries.size(), 1U);
    EXPECT_TRUE(dates.entries[0].second.IsCurrent(now + 1s));
    EXPECT_TRUE(dates.entries[0].second.IsCurrent(now + 23h));
    // The end is exclusive: 24 hours after its start the event is over.
    EXPECT_FALSE(dates.entries[0].second.IsCurrent(now + 24h));

    const std::string text = CloudJson::Dump(demo.Data.ToJson(), true);
    // These texts are compared as they stand in the JSON, where the amount is a quoted string and
    // not a number.
    for (const char* expected :
         {R"("title": "Demo Event")", R"("intro_description_title": "Title!")",
          R"("progress_description": "This is an description of progress")", R"("amount": "10000")",
          R"("sky_color": "#222526")", R"("tank_camo_url": "/Events/00_tank_camo.jpg")",
          R"("offline_production_icon_url": "/Events/Freeze_offlineCash.png")"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;

    const EventDataModel read = EventDataModel::FromJson(CloudJson::Parse(text));
    // The event's own currency must not share a name with these two.
    EXPECT_NO_THROW(read.RequirePlayable({"CASH", "COINS"}));
    const EventData event = read.ToData(demo.Dates);
    EXPECT_EQ(event.CurrencyName, "Fancy Currency");
    EXPECT_EQ(event.Scene.EffectType, Particles::Falling);
    ASSERT_EQ(event.ProgressSteps.size(), 2U);
    const EventProgress& first = event.ProgressSteps[0];
    EXPECT_EQ(first.CopiedTankType, VehicleType::DEBUG);
    EXPECT_EQ(first.ActualTankType, VehicleType::TIGER);
    EXPECT_EQ(first.Prize.Crystals, 10);
    EXPECT_EQ(first.Prize.TimeWarpSeconds, 100);
    EXPECT_EQ(first.Prize.Boosts.at(0).Multiplier, 2);
    EXPECT_EQ(first.Prize.TokenCount, 1);
    const EventProgress& second = event.ProgressSteps[1];
    EXPECT_EQ(second.ActualTankType, VehicleType::PANZER1);
    EXPECT_EQ(second.UnlockCost, 1);
    EXPECT_TRUE(second.Prize.Boosts.empty());
    EXPECT_EQ(second.Prize.TokenCount, 2);

    ASSERT_EQ(demo.Tokens.size(), 1U);
    const EventTokenModel token = EventTokenModel::FromJson(demo.Tokens[0].ToJson());
    // Zero is a real token id here and does not mean that there is no token.
    EXPECT_EQ(token.Id, 0);
    EXPECT_EQ(token.Name, "Test Token");
    EXPECT_EQ(token.Description, "Lorem ipsum dolor");
}

} // namespace
