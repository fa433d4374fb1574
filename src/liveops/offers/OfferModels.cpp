/*
 * Turns the two cloud documents into offers and history, and the history back into json. The
 * readers go through Read, which gives a null member the zero of its type and leaves the rest to a
 * converter. History entries are stored with an offer id alone, so FromJson leaves their Offer
 * null and ToData looks it up among the loaded offers afterwards.
 */
#include "liveops/offers/OfferModels.h"

#include <algorithm>
#include <stdexcept>

using namespace CloudJson;

namespace {

// Short enough to be added to any date.
constexpr std::int64_t MAX_HOURS = 1'000'000;

template <class Value>
Value Read(const Json& json, std::string_view key, Value (*convert)(const Json&))
{
    // For a null member convert is not called, and Value{} gives 0, false or an empty string.
    const Json& member = Member(json, key);
    return member.is_null() ? Value{} : convert(member);
}

template <class Value>
Value As(const Json& json)
{
    return json.get<Value>();
}

void RequireObject(const Json& json)
{
    if (!json.is_structured())
        throw std::invalid_argument("Expected an object.");
}

TimeSpan ReadHours(const Json& json, std::string_view key)
{
    // Clamped while it is still a count of hours, because the change to the finer TimeSpan
    // multiplies it and could overflow: -5 gives 0 h, and 2,000,000 gives 1,000,000 h.
    return std::chrono::hours(std::clamp<std::int64_t>(Read(json, key, ToInt64), 0, MAX_HOURS));
}

OfferData ReadOffer(const Json& json)
{
    RequireObject(json);
    return {.Id = Read(json, "uid", As<std::string>),
            .PriceId = Read(json, "price_id", ToInt),
            .Name = Read(json, "name", As<std::string>),
            .Discount = static_cast<float>(Read(json, "discount", ToDouble)),
            .Crystals = Read(json, "crystals", ToInt),
            .Cash = Read(json, "cash", ToInt64),
            .Coins = Read(json, "coins", ToInt64),
            .Timewarp = Read(json, "timewarp", ToInt64),
            .BattleTimewarp = Read(json, "battle_timewarp", ToInt64),
            .Boost2 = Read(json, "boost_02", ToInt64),
            .Boost4 = Read(json, "boost_04", ToInt64),
            .Boost6 = Read(json, "boost_06", ToInt64),
            .Boost8 = Read(json, "boost_08", ToInt64),
            .Boost10 = Read(json, "boost_10", ToInt64),
            .Spins = Read(json, "spins", ToInt)};
}

DateTime ReadDateTime(const Json& json, std::string_view key)
{
    // Bounded at both ends, so no tick count in a document can give a date before DateTime{} or
    // after MAX_DATE_TIME.
    return std::clamp(FromTicks(Read(json, key, ToInt64)), DateTime{}, MAX_DATE_TIME);
}

UserOfferHistoryItem ReadEntry(const Json& json)
{
    RequireObject(json);
    return {.OfferId = Read(json, "offer_id", As<std::string>),
            .Offer = nullptr,
            .StartTime = ReadDateTime(json, "start_time"),
            .Purchased = Read(json, "purchased", As<bool>),
            .Cash = Read(json, "cash", ToDecimal),
            .Coins = Read(json, "coins", ToDecimal)};
}

} // namespace

OfferDataContainerModel OfferDataContainerModel::FromJson(const Json& json)
{
    RequireObject(json);
    const Json& settings = Member(json, "settings");
    OfferDataContainer container;
    container.Settings = {ReadHours(settings, "offer_time"), ReadHours(settings, "cooldown_time")};
    for (const Json* offer : Elements(Member(json, "offer_items")))
        container.Offers.push_back(std::make_shared<const OfferData>(ReadOffer(*offer)));
    // The json is kept whole beside the parsed container, so ToJson also gives back members that
    // no reader here takes.
    return {json, std::move(container)};
}

UserOfferHistoryModel UserOfferHistoryModel::FromJson(const Json& json)
{
    RequireObject(json);
    UserOfferHistoryModel model;
    for (const Json* entry : Elements(Member(json, "offers")))
        model.Offers.push_back(ReadEntry(*entry));
    model.RoundStart = ReadDateTime(json, "round_start");
    return model;
}

Json UserOfferHistoryModel::ToJson() const
{
    // Made an array from the start, so that an empty history is written as [] and not as null.
    Json entries = Json::array();
    for (const UserOfferHistoryItem& entry : Offers)
        entries.push_back({{"offer_id", entry.OfferId},
                           {"start_time", Ticks(entry.StartTime)},
                           {"purchased", entry.Purchased},
                           {"cash", FromDecimal(entry.Cash)},
                           {"coins", FromDecimal(entry.Coins)}});
    Json document = {{"offers", std::move(entries)}};
    if (RoundStart != DateTime{})
        document["round_start"] = Ticks(RoundStart);
    return document;
}

UserOfferHistory UserOfferHistoryModel::ToData(const OfferList& offers) const
{
    UserOfferHistory history{Offers, RoundStart};
    for (UserOfferHistoryItem& entry : history.Offers) {
        const auto offer = std::ranges::find(offers, entry.OfferId, &OfferData::Id);
        // An id that matches no offer leaves Offer null, but the entry stays in the history.
        // Whoever shows an entry has to check for that, as UIDynamicOfferPanel::HasActiveOffer
        // does.
        entry.Offer = offer == offers.end() ? nullptr : *offer;
    }
    return history;
}
