/*
 * Checks the names under which events are sent and that one generic listener can follow events
 * with different payloads.
 */
#include "core/analytics/AnalyticsEvents.h"

#include <gtest/gtest.h>

using AnalyticsEvents::FormatEventName;

TEST(AnalyticsEvents, NamesKeepOnlyLettersAndDigits)
{
    EXPECT_EQ(FormatEventName("x2 boost-won!"), "x2_boost_won_");
    // The three bytes of the euro sign become one underscore, whereas in the next case each broken
    // byte becomes its own.
    EXPECT_EQ(FormatEventName("café€танк"), "café_танк");
    EXPECT_EQ(FormatEventName("a\xFFz\xC3"), "a_z_");
}

TEST(AnalyticsEvents, ASenderCanHearEveryEventByName)
{
    // The handlers refer to locals of this test, so their subscriptions are tied to a local
    // lifetime.
    Lifetime sender;
    std::vector<std::string> heard;
    AnalyticsEvents::ForEach([&](auto& event) {
        event.Listen(sender, [&](const auto&... payload) {
            heard.push_back(FormatEventName(event.name) + "/" + std::to_string(sizeof...(payload)));
        });
    });

    AnalyticsEvents::ad_watched_timeWarp.Raise();
    AnalyticsEvents::start_item.Raise("Tiger", 3);

    EXPECT_EQ(heard, (std::vector<std::string>{"ad_watched_timeWarp/0", "start_item/2"}));
}
