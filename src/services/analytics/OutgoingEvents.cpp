/*
 * Subscribes to the game's analytics events and turns each into an OutgoingEvent that goes to the
 * given sender. A Forwarder pairs the values of a payload with parameter names and picks the text
 * form by the value's type. ForwardPlay sends everything through it, so its parameters are all
 * texts, while ForwardRevenue writes its listeners out by hand because its amounts go as doubles.
 * Each subscription is tied to the caller's lifetime and holds its own copy of the sender.
 */
#include "services/analytics/OutgoingEvents.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/numbers/MathUtils.h"

#include <fmt/format.h>

#include <array>

namespace OutgoingEvents {
namespace {

using namespace AnalyticsEvents;

// How a multiplier is written.
enum class Multiplier { WHOLE_DIGITS, TIMES };

// The names must match the payload in number and order. A longer list does not compile, but a
// shorter one does and leaves null pointers at its end.
struct Forwarder {
    // Sends the event under its own name, with one named parameter for each value of its payload.
    template <class... Payload>
    void operator()(AnalyticsEvent<Payload...>& event,
                    std::array<const char*, sizeof...(Payload)> names = {}) const
    {
        As(event.name, event, names);
    }

    template <class... Payload>
    void As(std::string_view name, AnalyticsEvent<Payload...>& event,
            std::array<const char*, sizeof...(Payload)> names) const
    {
        // The listener outlives this Forwarder, so it copies the sender and the form. Of the name
        // it copies only the view, whose characters must last as long as the subscription.
        event.Listen(lifetime, [name, names, send = send, form = form](const Payload&... payload) {
            // An event without a payload expands to no parameters and leaves the index unused.
            [[maybe_unused]] std::size_t index = 0;
            // Braced lists are evaluated from left to right, so each value meets its own name: for
            // start_item the first value becomes "tank_name" and the second "item".
            send({FormatEventName(name), {{names[index++], Text(payload, form)}...}});
        });
    }

    static std::string Text(const std::string& text, Multiplier) { return text; }
    static std::string Text(int number, Multiplier) { return std::to_string(number); }
    static std::string Text(const BigNumber& amount, Multiplier)
    {
        return MathUtils::PrefixBigNumber(amount);
    }
    static std::string Text(const Decimal& multiplier, Multiplier form)
    {
        if (form == Multiplier::TIMES)
            return 'x' + multiplier.ToString();
        // Rounds halves up: 2.5 becomes 3.0 and is cut to 3. A multiplier of 0.4 becomes 0.9, is
        // cut to 0 and goes out as an empty text.
        const Decimal whole = (multiplier + 0.5_dec).Truncate();
        return whole.IsZero() ? "" : whole.ToString();
    }

    // Only references, so a Forwarder must not outlive the call that made it.
    const Lifetime& lifetime;
    const Sender& send;
    Multiplier form = Multiplier::WHOLE_DIGITS;
};

} // namespace

void ForwardPlay(const Lifetime& lifetime, const Sender& send)
{
    const Forwarder forward{lifetime, send};
    // The braces deduce a single element type, so only events with the same payload type can share
    // this list. No names are given here, so an event that carries values needs a line of its own.
    for (auto* event : {&prestige, &buy_offline_x4, &buy_spin_diamond, &ad_closed, &ad_watched_spin,
                        &ad_watched_boost, &ad_watched_timeWarp, &ad_watched_offline_x2, &blitz_lose,
                        &blitz_win_single_prize, &blitz_win_double_prize})
        forward(*event);

    forward(spin, {"spin_name"});
    forward(version, {"version_num"});
    forward(download_start_vehicle, {"tank_name"});
    // Goes out under the name of download_start_vehicle, so the receiver cannot tell the two
    // events apart by name.
    forward.As(download_start_vehicle.name, unlock_vehicle, {"tank_name"});
    forward(ad_failed, {"error"});
    forward(ad_watched, {"ad_name"});
    forward(event_start, {"event_id"});
    forward(event_finish, {"event_id"});
    forward(event_use_timewarp, {"event_id"});
    forward(special_offer_picked, {"offer_id"});
    forward(tutorial, {"step"});
    forward(campaign_tutorial, {"step"});
    forward(use_timewarp, {"duration"});
    forward(buy_timewarp, {"duration"});
    forward(use_campaign_timewarp, {"duration"});
    forward(buy_campaign_timewarp, {"duration"});
    forward(upgrade_clicker, {"stage"});
    forward(start_level, {"level"});
    forward(complete_level, {"level"});
    forward(start_item, {"tank_name", "item"});
    forward(complete_item, {"tank_name", "item"});
    forward(use_boost, {"multiplier"});
    forward(buy_boost, {"multiplier"});
    forward(buy_cash, {"amount"});
    forward(buy_coins, {"amount"});
    forward(generate_starter_pack, {"pack_type", "pack_version"});
    forward(event_tank_unlocked, {"event_id", "tank_name"});
    forward(event_start_item, {"event_id", "tank_name", "item_id"});
    forward(event_buy_currency, {"event_id", "amount"});
    forward(crystals_add, {"balance", "amount", "description"});
    forward(crystals_spend, {"balance", "amount", "description"});

    // These two write a Decimal unrounded after an "x", unlike use_boost and buy_boost above,
    // which send whole digits.
    const Forwarder forwardWithTimes{lifetime, send, Multiplier::TIMES};
    forwardWithTimes(event_use_boost, {"event_id", "boost_name"});
    forwardWithTimes(event_buy_boost, {"event_id", "boost_name"});
}

void ForwardRevenue(const Lifetime& lifetime, const Sender& send)
{
    total_Ads_Revenue_X.Listen(lifetime, [send](float total, const std::string& currency, int tier) {
        // The tier is part of the name and no parameter. It is padded to three digits, so tier 5
        // gives "total_Ads_Revenue_005".
        send({fmt::format("total_Ads_Revenue_{:03}", tier),
              {{"value", double{total}}, {"currency", currency}}});
    });
    ad_Impression_Revenue.Listen(lifetime, [send](double revenue, const std::string& currency,
                                                  const std::string& format, const std::string& network) {
        // The parameters stand in another order than the payload, which does no harm because each
        // is named beside its value.
        send({std::string(ad_Impression_Revenue.name),
              {{"value", revenue}, {"currency", currency}, {"adNetwork", network}, {"ad_format", format}}});
    });
}

} // namespace OutgoingEvents
