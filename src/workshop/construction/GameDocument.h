#pragma once

#include "vehicles/design/GameDesign.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

// What the construction and campaign documents have in common. They give every value, numbers included, as a
// text, and a bad value is logged and skipped.
namespace GameDocument {

using Json = nlohmann::ordered_json;

// Nothing unless the text is a JSON object.
std::optional<Json> TryParseJson(std::string_view text);
bool ValidateJsonVersion(const Json& document, std::string_view version);

// The text under a key; nothing when there is none or the owner is no object.
std::optional<std::string_view> FindText(const Json& object, std::string_view key);

// The same, read as std::string, int, float, double, Decimal, BigInteger, BigNumber or, from minutes,
// TimeSpan. A number may have blanks around it, a sign, thousands separators and an exponent.
template <class Value>
std::optional<Value> FindValue(const Json& object, std::string_view key);

// Null when there is no list under the key.
const Json* FindList(const Json& object, std::string_view key);

// Logs "JSON parse error. <what> malformed. Ignoring <ignored>."
void LogMalformed(std::string_view what, std::string_view ignored);

// Read from {"init_value": ..., "upgrades": [{"cost": ..., "upgrade_value": ...}]}.
template <class Value>
struct UpgradeTable {
    // Never empty: whatever the document lacks, row 0 holds the starting value or its default.
    std::vector<UpgradeStep<Value>> rows;
    // Whether the document had the table with its list of upgrades.
    bool isComplete = false;
};

// Shares of production, from 0.1 by default.
UpgradeTable<Decimal> ReadOfflineFractionTable(const Json& document, std::string_view key);
// Minutes, from one hour by default.
UpgradeTable<TimeSpan> ReadOfflineTimeTable(const Json& document, std::string_view key);
// The damage of a tap, from 0 by default.
UpgradeTable<BigInteger> ReadTapTable(const Json& document, std::string_view key);

} // namespace GameDocument
