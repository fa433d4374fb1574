/*
 * Stores a player's event state as JSON and restores it. FromJson compares the version before it
 * reads the record, and then JsonRecord walks the nested key lists below. Time spans have a text
 * form of their own, whose Format and Parse have to stay each other's inverse for saved states to
 * load.
 */
#include "liveops/events/data/EventState.h"

#include "liveops/events/data/JsonRecord.h"

#include <fmt/format.h>

#include <regex>

using CloudJson::Json;

// "[-][days.]hh:mm:ss[.fffffff]"
template <>
struct JsonRecord::Text<TimeSpan> {
    // A day, 2 hours, 3 minutes and 4.5 seconds give "1.02:03:04.5000000". Days and fraction are
    // left out when they are zero.
    static std::string Format(TimeSpan span)
    {
        // Works on the absolute length, so that the sign is written once and no remainder is
        // negative.
        const TimeSpan length = std::chrono::abs(span);
        const std::int64_t days = length / 24h;
        const TimeSpan fraction = length % 1s;
        return fmt::format("{}{}{:02}:{:02}:{:02}{}", span < 0s ? "-" : "",
                           days > 0 ? fmt::format("{}.", days) : "", length / 1h % 24, length / 1min % 60,
                           length / 1s % 60, fraction > 0s ? fmt::format(".{:07}", fraction.count()) : "");
    }

    static TimeSpan Parse(const std::string& text)
    {
        // The whole text has to match. The groups are sign, days, hours, minutes, seconds and
        // fraction; six digits of days keep the total at about 8.64e17 ticks, well within 64 bits.
        static const std::regex FORM(R"((-)?(?:(\d{1,6})\.)?(\d\d):(\d\d):(\d\d)(?:\.(\d{1,7}))?)");
        std::smatch parts;
        if (!std::regex_match(text, parts, FORM))
            throw std::invalid_argument("Not a time span: " + text);
        // The leading zero makes a group that did not match, and so is empty, count as 0.
        const auto number = [&](int group) { return std::stoll("0" + parts.str(group)); };
        // Past these, the span would be written with more days than can be read back.
        if (number(3) > 23 || number(4) > 59 || number(5) > 59)
            throw std::invalid_argument("Not a time span: " + text);
        std::string fraction = parts.str(6);
        // Pads on the right, because the digits are decimals: "5" becomes "5000000" ticks, half a
        // second, and no fraction becomes zero.
        fraction.resize(7, '0');
        const TimeSpan length = number(2) * 24h + number(3) * 1h + number(4) * 1min + number(5) * 1s +
                                TimeSpan(std::stoll(fraction));
        return parts[1].matched ? -length : length;
    }
};

// The two moments are plain integers in the JSON, as are the duration and expiration of an active
// boost.
template <>
constexpr auto JsonRecord::FIELDS<EventStateFreeBoost> = [](auto& boost, auto field) {
    field("count", boost.Count);
    field("last_activation", boost.LastActivationTime);
    field("last_giveaway", boost.LastGiveawayTime);
};

template <>
constexpr auto JsonRecord::FIELDS<EventStateActiveBoost> = [](auto& boost, auto field) {
    field("id", boost.Id);
    field("multiplier", boost.Multiplier);
    field("duration", boost.Duration);
    field("expiration", boost.ExpirationTime);
};

template <>
constexpr auto JsonRecord::FIELDS<EventStateInventoryBoost> = [](auto& boost, auto field) {
    field("id", boost.Id);
    field("count", boost.Count);
};

template <>
constexpr auto JsonRecord::FIELDS<EventStateCurrency> = [](auto& currency, auto field) {
    field("amount", currency.Amount);
    field("prestige", currency.Prestige);
    field("offline_production_modifier", currency.OfflineProductionModifier);
    field("pending_amount", currency.PendingAmount);
    field("offline_amount", currency.OfflineAmount);
    field("generator_production", currency.GeneratorProduction);
    // These two are TimeSpans and so are stored as text, unlike the tick counts of the boosts.
    field("offline_time", currency.OfflineTime);
    field("offline_max_time", currency.OfflineMaxTime);
    field("free_boost", currency.FreeBoost);
    field("active_boosts", currency.Boosts);
    field("inventory_boosts", currency.InventoryBoosts);
};

template <>
constexpr auto JsonRecord::FIELDS<EventStatePartProgress> = [](auto& part, auto field) {
    field("stage", part.Stage);
    field("upgrade_level", part.UpgradeLevel);
};

template <>
constexpr auto JsonRecord::FIELDS<EventStateProgress> = [](auto& step, auto field) {
    field("unlocked", step.Unlocked);
    field("prize_collected", step.PrizeCollected);
    field("vehicle_type", step.VehicleType);
    field("parts", step.Parts);
};

template <>
constexpr auto JsonRecord::FIELDS<EventState> = [](auto& state, auto field) {
    field("data_version", state.Version);
    field("currency", state.Currency);
    field("progress", state.Progresses);
    field("started", state.Started);
    field("event_id", state.EventId);
};

// Derives from std::invalid_argument, so a handler for this type has to stand before one for the
// base to be reached.
EventStateVersionError::EventStateVersionError(int fileVersion)
    : std::invalid_argument(
          fmt::format("[EVENT LOADING] Event data version don't match. Current version: {}, file version: {}",
                      EventState::VERSION, fileVersion)),
      fileVersion(fileVersion)
{
}

EventState EventState::FromJson(const Json& json)
{
    // Comes first, so that a state whose fields have another shape is reported as another version
    // and not as a malformed value.
    if (const int version = CloudJson::ToInt(CloudJson::Member(json, "data_version")); version != VERSION)
        throw EventStateVersionError(version);
    return JsonRecord::Read<EventState>(json);
}

Json EventState::ToJson() const
{
    return JsonRecord::Write(*this);
}
