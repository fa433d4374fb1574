/*
 * Reads typed values out of game documents whose numbers are written as texts. FindText fetches
 * the raw text, FindValue cleans and converts it, and ReadValue adds a log entry when that fails.
 * ReadTable builds on these to fill an upgrade table, which stays usable however little of the
 * document is good.
 */
#include "workshop/construction/GameDocument.h"

#include "core/numbers/MathUtils.h"
#include "engine/log/Log.h"
#include "engine/text/StringUtils.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace GameDocument {
namespace {

// Copying JSON recurses, so a document may not nest as deeply as it likes.
constexpr int MAX_DEPTH = 64;

// Accepts a whole number in other notations too: "1.5e3" ends as 1500 by way of Decimal, while
// "1.5" throws.
BigInteger ParseWhole(const std::string& text)
{
    if (auto plain = BigInteger::TryParse(text))
        return *plain;
    const Decimal number = Decimal::Parse(text);
    // Converting without this check would lose the fraction unnoticed.
    if (number != number.Truncate())
        throw std::invalid_argument("Not a whole number.");
    return number.ToBigInteger();
}

// Throws for a text that is not of this kind.
template <class Value>
Value ParseNumber(const std::string& text)
{
    // A TimeSpan goes through the double branch: "1.5" minutes become 90 seconds and then 90000
    // milliseconds, rounded to the nearest one.
    if constexpr (std::same_as<Value, int>)
        return ParseWhole(text).ToInt();
    else if constexpr (std::same_as<Value, BigInteger>)
        return ParseWhole(text);
    else if constexpr (std::same_as<Value, BigNumber>)
        return MathUtils::DePrefixBigNumber(text);
    else if constexpr (std::same_as<Value, Decimal>)
        return Decimal::Parse(text);
    else if constexpr (std::same_as<Value, TimeSpan>)
        return std::chrono::round<std::chrono::milliseconds>(FromSeconds(ParseNumber<double>(text) * 60));
    else // Factors are turned into large numbers by way of a decimal, so they must fit one.
        return StringUtils::TryParse<Value>(Decimal::Parse(text).ToString()).value();
}

// Absent, wrongly typed and unparsable values all end in the same log message, as FindValue does
// not tell them apart.
template <class Value>
std::optional<Value> ReadValue(const Json& object, std::string_view key, std::string_view what)
{
    auto value = FindValue<Value>(object, key);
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
                              const Value& defaultStart)
{
    // In place before anything can fail, so that each early return hands back a table with a first
    // row, at cost 0.
    UpgradeTable<Value> table{{{defaultStart, 0}}};
    const auto object = document.find(key);
    if (object == document.end() || !object->is_object()) {
        LogMalformed(objectName, "object");
        return table;
    }

    const std::string name = Spaced(key);
    // A bad starting value does not stop the reading: the default stands in and the upgrades still
    // follow.
    table.rows[0].Value =
        ReadValue<Value>(*object, "init_value", name + " init_value").value_or(defaultStart);

    const Json* upgrades = FindList(*object, "upgrades");
    // Depends on the list alone, not on its entries. Five upgrades of which one has a bad cost
    // give 1 + 4 = 5 rows and a complete table.
    table.isComplete = upgrades != nullptr;
    if (!table.isComplete) {
        LogMalformed(name + " upgrades", "upgrades list");
        return table;
    }
    for (const Json& upgrade : *upgrades) {
        const auto cost = ReadValue<BigInteger>(upgrade, "cost", name + " upgrade cost");
        if (!cost)
            continue;
        // Cost and value go in together or not at all, so a row is never half filled.
        if (const auto value = ReadValue<Value>(upgrade, "upgrade_value", name + " upgrade value"))
            table.rows.push_back({*value, *cost});
    }
    return table;
}

} // namespace

std::optional<Json> TryParseJson(std::string_view text)
{
    // Returning false makes the parser drop the element it has reached instead of failing the
    // whole document.
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= MAX_DEPTH; };
    // The last argument turns exceptions off: a syntax error gives a discarded value, which is no
    // object and so ends as nothing below.
    Json document = Json::parse(text, isShallow, false);
    if (!document.is_object())
        return std::nullopt;
    return document;
}

bool ValidateJsonVersion(const Json& document, std::string_view version)
{
    if (!document.contains("version"))
        Log::Error("JSON parse error. JSON Version malformed. Treating as version mismatch.");
    // An absent version gives an empty optional, which equals no text. A version written as a JSON
    // number mismatches in the same way, but without the log entry above.
    return FindText(document, "version") == version;
}

std::optional<std::string_view> FindText(const Json& object, std::string_view key)
{
    const auto value = object.find(key);
    if (value == object.end() || !value->is_string())
        return std::nullopt;
    // The view points into the object's own string, so it must not outlive the object or a change
    // to it.
    return value->get_ref<const std::string&>();
}

template <class Value>
std::optional<Value> FindValue(const Json& object, std::string_view key)
{
    const auto text = FindText(object, key);
    if (!text)
        return std::nullopt;
    if constexpr (std::same_as<Value, std::string>) {
        return std::string(*text);
    } else {
        std::string number(StringUtils::Trim(*text));
        // Commas go wherever they stand: "1,234,567" reads as 1234567, and "1,5" as 15, not as one
        // and a half.
        std::erase(number, ',');
        // Conversion errors stop here, including the one that value() throws for an empty
        // optional, so callers need to handle only an empty result.
        try {
            return ParseNumber<Value>(number);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
}

// The template's body is in this file, so other files can link only to the kinds instantiated
// here. A new numeric kind needs a line here as well as a branch in ParseNumber.
template std::optional<std::string> FindValue(const Json&, std::string_view);
template std::optional<int> FindValue(const Json&, std::string_view);
template std::optional<float> FindValue(const Json&, std::string_view);
template std::optional<double> FindValue(const Json&, std::string_view);
template std::optional<Decimal> FindValue(const Json&, std::string_view);
template std::optional<BigInteger> FindValue(const Json&, std::string_view);
template std::optional<BigNumber> FindValue(const Json&, std::string_view);
template std::optional<TimeSpan> FindValue(const Json&, std::string_view);

// The pointer refers into the object and is good only while that lives unchanged.
const Json* FindList(const Json& object, std::string_view key)
{
    const auto value = object.find(key);
    return value != object.end() && value->is_array() ? &*value : nullptr;
}

void LogMalformed(std::string_view what, std::string_view ignored)
{
    Log::Error(fmt::format("JSON parse error. {} malformed. Ignoring {}.", what, ignored));
}

UpgradeTable<Decimal> ReadOfflineFractionTable(const Json& document, std::string_view key)
{
    return ReadTable<Decimal>(document, key, Spaced(key), 0.1_dec);
}

UpgradeTable<TimeSpan> ReadOfflineTimeTable(const Json& document, std::string_view key)
{
    return ReadTable<TimeSpan>(document, key, Spaced(key), 1h);
}

// Unlike the offline tables, a missing object is logged here under the raw key, underscores
// included. Messages about the entries still use blanks.
UpgradeTable<BigInteger> ReadTapTable(const Json& document, std::string_view key)
{
    return ReadTable<BigInteger>(document, key, key, 0);
}

} // namespace GameDocument
