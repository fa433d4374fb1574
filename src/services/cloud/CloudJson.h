#pragma once

#include "core/numbers/Decimal.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// JSON as a cloud database keeps it. Such a service drops nulls and empty lists and objects, and may answer a
// list as an object with the keys 0, 1, 2 or the reverse, so documents are read through these functions.
// What cannot be read throws std::invalid_argument.
namespace CloudJson {

using Json = nlohmann::ordered_json;

// A number with more digits than a double holds arrives as a string, with all of them.
Json Parse(std::string_view text);
std::string Dump(const Json& json, bool indented = false);

// A JSON number with every digit of the decimal. Only Dump can write it.
Json FromDecimal(const Decimal& number);

// These take a number or a string that holds one.
Decimal ToDecimal(const Json& json);
double ToDouble(const Json& json);
std::int64_t ToInt64(const Json& json);
int ToInt(const Json& json);

// Null when there is no such member.
const Json& Member(const Json& json, std::string_view key);
// The members of an object or a list; none of anything else. Nulls are left out.
std::vector<std::pair<std::string, const Json*>> Members(const Json& json);
// The same values, in the order of their index.
std::vector<const Json*> Elements(const Json& json);

// The bytes that the deepest member adds to the node's path, a "/" before each name: 0 for a leaf.
std::size_t LongestMemberPath(const Json& json);

} // namespace CloudJson
