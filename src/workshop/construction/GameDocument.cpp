#include "workshop/construction/GameDocument.h"

#include "engine/log/Log.h"
#include "engine/text/StringUtils.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace GameDocument {
namespace {

// Copying JSON recurses, so a document may not nest as deeply as it likes.
constexpr int MAX_DEPTH = 64;

template <class Value>
using Parser = std::optional<Value> (*)(std::string_view);

std::optional<TimeSpan> TryParseMinutes(std::string_view text)
{
    const auto minutes = StringUtils::TryParse<double>(text);
    if (!minutes || std::abs(*minutes) * 60 >= TotalSeconds(MAX_DATE_TIME.time_since_epoch()))
        return std::nullopt;
    return std::chrono::round<std::chrono::milliseconds>(FromSeconds(*minutes * 60));
}

template <class Value>
std::optional<Value> ReadValue(const Json& object, std::string_view key, Parser<Value> parse,
                               std::string_view what)
{
    const auto text = FindText(object, key);
    auto value = text ? parse(*text) : std::nullopt;
    if (!value)
        LogMalformed(what, "value");
    return value;
}

// The log calls most things by their key with blanks for underscores.
std::string Spaced(std::string_view key)
{
    std::string name(key);
    std::ranges::replace(name, '_', ' ');
    return name;
}

template <class Value>
UpgradeTable<Value> ReadTable(const Json& document, std::string_view key, std::string_view objectName,
                              const Value& defaultStart, Parser<Value> parse)
{
    UpgradeTable<Value> table{{{defaultStart, 0}}};
    const auto object = document.find(key);
    if (object == document.end() || !object->is_object()) {
        LogMalformed(objectName, "object");
        return table;
    }

    const std::string name = Spaced(key);
    table.rows[0].Value =
        ReadValue(*object, "init_value", parse, name + " init_value").value_or(defaultStart);

    const auto upgrades = object->find("upgrades");
    table.isComplete = upgrades != object->end() && upgrades->is_array();
    if (!table.isComplete) {
        LogMalformed(name + " upgrades", "upgrades list");
        return table;
    }
    for (const Json& upgrade : *upgrades) {
        const auto cost = ReadValue(upgrade, "cost", BigInteger::TryParse, name + " upgrade cost");
        if (!cost)
            continue;
        if (const auto value = ReadValue(upgrade, "upgrade_value", parse, name + " upgrade value"))
            table.rows.push_back({*value, *cost});
    }
    return table;
}

} // namespace

std::optional<Json> TryParseJson(std::string_view text)
{
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= MAX_DEPTH; };
    Json document = Json::parse(text, isShallow, false);
    if (!document.is_object())
        return std::nullopt;
    return document;
}

bool ValidateJsonVersion(const Json& document, std::string_view version)
{
    if (!document.contains("version"))
        Log::Error("JSON parse error. JSON Version malformed. Treating as version mismatch.");
    return FindText(document, "version") == version;
}

std::optional<std::string_view> FindText(const Json& object, std::string_view key)
{
    const auto value = object.find(key);
    if (value == object.end() || !value->is_string())
        return std::nullopt;
    return value->get_ref<const std::string&>();
}

void LogMalformed(std::string_view what, std::string_view ignored)
{
    Log::Error(fmt::format("JSON parse error. {} malformed. Ignoring {}.", what, ignored));
}

UpgradeTable<Decimal> ReadOfflineFractionTable(const Json& document, std::string_view key)
{
    return ReadTable<Decimal>(document, key, Spaced(key), 0.1_dec, Decimal::TryParse);
}

UpgradeTable<TimeSpan> ReadOfflineTimeTable(const Json& document, std::string_view key)
{
    return ReadTable<TimeSpan>(document, key, Spaced(key), 1h, TryParseMinutes);
}

UpgradeTable<BigInteger> ReadTapTable(const Json& document, std::string_view key)
{
    return ReadTable<BigInteger>(document, key, key, 0, BigInteger::TryParse);
}

} // namespace GameDocument
