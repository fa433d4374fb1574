/*
 * Turns a parsed construction document into settings: the two offline cash tables go to
 * GameDesign, the three advertisement limits to the caller's struct.
 */
#include "workshop/construction/ConstructionDocument.h"

#include "engine/text/StringUtils.h"

#include <nlohmann/json.hpp>

using namespace GameDocument;

namespace {

// A limit is a count, or a span given in whole seconds.
template <class Unit, class Limit>
void ReadLimit(const Json& cap, std::string_view key, std::string_view what, Limit& limit)
{
    if (const auto number = StringUtils::TryParse<int>(FindText(cap, key).value_or("")))
        limit = Unit(*number);
    else
        LogMalformed(what, "value");
}

// Each limit is read on its own, so one that is malformed is logged and keeps the value it had
// while the others still change.
void ParseTimeWarpLimitsData(const Json& document, TimeWarpLimits& limits)
{
    const auto cap = document.find("ad_cap");
    if (cap == document.end() || !cap->is_object())
        return LogMalformed("cap data", "object");

    using std::chrono::seconds;
    ReadLimit<int>(*cap, "ad_limit", "cap data ad limit", limits.maxConsequentAdsCount);
    ReadLimit<seconds>(*cap, "rolling_window", "cap data ad rolling window", limits.maxConsequentAdsTime);
    // A text of "7200" becomes 7200 seconds, a ban of two hours.
    ReadLimit<seconds>(*cap, "ad_cool_off", "cap data ad cool off", limits.banDuration);
}

} // namespace

void ConstructionDocument::Apply(const Json& document, TimeWarpLimits& limits)
{
    // Assigned even when the document lacks the table, since the reader then returns its one
    // default row.
    GameDesign::OFFLINE_CASH_MULTIPLIER =
        ReadOfflineFractionTable(document, "construction_offline_fraction").rows;
    GameDesign::OFFLINE_CASH_TIME = ReadOfflineTimeTable(document, "construction_offline_time").rows;
    ParseTimeWarpLimitsData(document, limits);
}
