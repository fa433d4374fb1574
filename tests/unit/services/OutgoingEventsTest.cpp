/*
 * Checks how game events become outgoing analytics events and how a journal stores them. The
 * forwarders subscribe to the events for as long as a lifetime lasts and hand each result to a
 * sender, which here turns it into one line of text. Raising events and comparing those lines
 * shows what is forwarded and in what form.
 */
#include "services/analytics/OutgoingEvents.h"

#include "core/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsJournal.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

namespace {

class Analytics : public testing::Test {
protected:
    // Builds the event's name followed by " name=value" for each parameter; the value is a
    // variant, so it is visited to be formatted by its own type.
    void Note(const OutgoingEvent& event)
    {
        std::string& line = sent.emplace_back(event.name);
        for (const OutgoingEvent::Parameter& parameter : event.parameters)
            std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                       parameter.value);
    }

    // Raises every event once with default-made arguments. An event forwarded twice, or a new one
    // that is forwarded, changes the count.
    std::size_t CountForwarded()
    {
        sent.clear();
        AnalyticsEvents::ForEach(
            []<class... Payload>(AnalyticsEvent<Payload...>& event) { event.Raise(Payload{}...); });
        return sent.size();
    }

    Lifetime lifetime;
    std::vector<std::string> sent;
    const OutgoingEvents::Sender send = [this](const OutgoingEvent& event) { Note(event); };
};

TEST_F(Analytics, EachForwardedEventGoesOutOnce)
{
    OutgoingEvents::ForwardPlay(lifetime, send);
    EXPECT_EQ(CountForwarded(), 44U);
    OutgoingEvents::ForwardRevenue(lifetime, send);
    // The play subscriptions are still active, so this is the 44 from before plus two for revenue.
    EXPECT_EQ(CountForwarded(), 46U);
}

TEST_F(Analytics, ValuesTakeTheirTextForms)
{
    using namespace AnalyticsEvents;
    OutgoingEvents::ForwardPlay(lifetime, send);
    OutgoingEvents::ForwardRevenue(lifetime, send);
    unlock_vehicle.Raise("Tiger");
    buy_boost.Raise(2.5_dec);
    event_buy_boost.Raise("winter", 2.5_dec);
    buy_cash.Raise(1'230'000);
    crystals_spend.Raise(20, -15, "buy_spin");
    total_Ads_Revenue_X.Raise(0.5f, "USD", 2);
    upgrade_item.Raise("Axles", 1, 1);
    // Seven events were raised and six lines are expected: this upgrade_item sends nothing. The
    // same 2.5 is rounded to 3 for buy_boost but kept as x2.5 for the event boost, and the 2 given
    // with the revenue ends up in the event's name as 002.
    EXPECT_THAT(sent, testing::ElementsAre("download_start_vehicle tank_name=Tiger", "buy_boost multiplier=3",
                                           "event_buy_boost event_id=winter boost_name=x2.5",
                                           "buy_cash amount=1.23M",
                                           "crystals_spend balance=20 amount=-15 description=buy_spin",
                                           "total_Ads_Revenue_002 value=0.5 currency=USD"));
}

TEST(AnalyticsJournal, WritesJsonLinesWithinItsBound)
{
    const TemporaryFolder folder;
    const AnalyticsJournal journal(folder.path / "events", 200);
    // One line is 70 characters and a line break, so twenty make 1,420 bytes, far more than two
    // files of 200 can hold.
    for (int count = 0; count < 20; ++count)
        journal.Write({"spin", {{"spin_name", "a\"b"}, {"value", 0.5}}}, UNIX_EPOCH + 5s);

    std::string line;
    std::getline(std::ifstream(folder.path / "events"), line);
    EXPECT_EQ(line, R"({"time":5,"name":"spin","parameters":{"spin_name":"a\"b","value":0.5}})");
    // The size call throws for an absent file, so this also requires that the journal has moved
    // older lines to events.old.
    EXPECT_LE(file_size(folder.path / "events") + file_size(folder.path / "events.old"), 400U);
}

} // namespace
