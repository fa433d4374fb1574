#pragma once

#include "core/numbers/BigNumber.h"
#include "core/numbers/Decimal.h"
#include "engine/events/GenericGameEvent.h"

#include <string>
#include <string_view>

// An event that knows its name, so that a sender can forward it from a table.
template <class... Payload>
class AnalyticsEvent : public GenericGameEvent<Payload...> {
public:
    explicit AnalyticsEvent(std::string_view name) : name(name) {}

    const std::string_view name;
};

// Where the game's code, which raises these events, meets the senders, which listen to them.
namespace AnalyticsEvents {

// clang-format off
#define ANALYTICS_EVENTS(EVENT) \
    EVENT(prestige) \
    EVENT(spin,                   std::string /* prize */) \
    EVENT(version,                std::string /* game and content version */) \
    EVENT(download_start_vehicle, std::string /* asset */) \
    EVENT(generate_starter_pack,  int /* type */, int /* version */) \
    EVENT(tutorial,               int /* step */) \
    EVENT(use_timewarp,           int /* seconds */) \
    EVENT(upgrade_clicker,        int /* level */) \
    EVENT(use_boost,              Decimal /* multiplier */) \
    EVENT(upgrade_offline_time,   int /* level */) \
    EVENT(upgrade_offline_cash,   int /* level */) \
    EVENT(unlock_vehicle,         std::string /* vehicle */) \
    EVENT(start_item,             std::string /* vehicle */, int /* item */) \
    EVENT(complete_item,          std::string /* vehicle */, int /* item */) \
    EVENT(upgrade_item,           std::string /* part */, int /* item */, int /* level */) \
    EVENT(buy_offline_x4) \
    EVENT(buy_spin_diamond) \
    EVENT(buy_timewarp,           int /* seconds */) \
    EVENT(buy_boost,              Decimal /* multiplier */) \
    EVENT(buy_cash,               BigNumber /* amount */) \
    EVENT(buy_coins,              BigNumber /* amount */) \
    EVENT(ad_closed) \
    EVENT(ad_failed,              std::string /* error */) \
    EVENT(ad_watched,             std::string /* placement */) \
    EVENT(total_Ads_Revenue_X,    float /* total */, std::string /* currency */, int /* tier */) \
    EVENT(ad_Impression_Revenue,  double /* revenue */, std::string /* currency */, \
                                  std::string /* format */, std::string /* network */) \
    EVENT(ad_watched_spin) \
    EVENT(ad_watched_boost) \
    EVENT(ad_watched_timeWarp) \
    EVENT(ad_watched_offline_x2) \
    EVENT(event_start,            std::string /* event */) \
    EVENT(event_finish,           std::string /* event */) \
    EVENT(event_tank_unlocked,    std::string /* event */, std::string /* vehicle */) \
    EVENT(event_start_item,       std::string /* event */, std::string /* vehicle */, int /* item */) \
    EVENT(event_use_boost,        std::string /* event */, Decimal /* multiplier */) \
    EVENT(event_use_timewarp,     std::string /* event */) \
    EVENT(event_buy_currency,     std::string /* event */, BigNumber /* amount */) \
    EVENT(event_buy_boost,        std::string /* event */, Decimal /* multiplier */) \
    EVENT(special_offer_picked,   std::string /* offer */) \
    EVENT(crystals_add,           int /* balance before */, int /* change */, std::string /* reason */) \
    EVENT(crystals_spend,         int /* balance before */, int /* change */, std::string /* reason */) \
    EVENT(start_level,            int /* level */) \
    EVENT(complete_level,         int /* level */) \
    EVENT(campaign_tutorial,      int /* step */) \
    EVENT(buy_campaign_timewarp,  int /* seconds */) \
    EVENT(use_campaign_timewarp,  int /* seconds */) \
    EVENT(blitz_lose) \
    EVENT(blitz_win_single_prize) \
    EVENT(blitz_win_double_prize)
// clang-format on

#define DECLARE_EVENT(name, ...) inline AnalyticsEvent<__VA_ARGS__> name{#name};
ANALYTICS_EVENTS(DECLARE_EVENT)
#undef DECLARE_EVENT

// Calls visit(event) for every event above, in order.
template <class Visitor>
void ForEach(Visitor&& visit)
{
#define VISIT_EVENT(name, ...) visit(name);
    ANALYTICS_EVENTS(VISIT_EVENT)
#undef VISIT_EVENT
}

#undef ANALYTICS_EVENTS

// Replaces every character that is not a digit or a letter, of any script, by "_".
std::string FormatEventName(std::string_view name);

} // namespace AnalyticsEvents
