/*
 * Converts between JSON and C++ values by recursion over their types. Read and Write pick a branch
 * at compile time: plain values, then types with a text form, then lists and maps, and last
 * records, whose FIELDS list calls back into Read or Write for each member. The two functions have
 * to treat a type alike, so a new kind of value needs a branch in both.
 */
#pragma once

#include "core/numbers/BigNumberConverter.h"
#include "core/numbers/SecondsEpochConverter.h"
#include "services/cloud/CloudJson.h"

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

// Reads and writes a record from one list of its keys, so that the two cannot drift apart:
//     template <> constexpr auto JsonRecord::FIELDS<Point> = [](auto& point, auto field) { field("x",
//     point.x); };
// A member that is missing or null keeps its default.
namespace JsonRecord {

using CloudJson::Json;

// A record without its own list fails to compile, since nullptr cannot be called.
template <class Record>
constexpr auto FIELDS = nullptr;

// For a value that is stored as a text of its own form.
template <class Value>
struct Text;

// True once Text is specialized for the type, because sizeof needs a complete type. The
// specialization has to be visible before the type is first read or written.
template <class Value>
concept HasText = requires
{
    sizeof(Text<Value>);
};
template <class Value>
concept IsList = std::same_as<Value, std::vector<typename Value::value_type>>;
template <class Value>
concept IsMap = std::same_as<Value, std::map<std::string, typename Value::mapped_type>>;

template <class Value>
void Read(const Json& json, Value& value)
{
    // Null leaves the value untouched, which is how a record's defaults survive.
    if (json.is_null())
        return;
    // The order matters: bool and int are integral too, and would otherwise fall into the wider
    // integer branch.
    if constexpr (std::same_as<Value, std::string>) {
        // A number is accepted where text is expected and kept as its JSON text.
        value = json.is_number() ? CloudJson::Dump(json) : json.get<std::string>();
    } else if constexpr (std::same_as<Value, bool>) {
        value = json.get<bool>();
    } else if constexpr (std::same_as<Value, int> || std::is_enum_v<Value>) {
        // An enum is read as its number and not compared with the enumerators, so the caller has
        // to check the range where it matters.
        value = static_cast<Value>(CloudJson::ToInt(json));
    } else if constexpr (std::integral<Value>) {
        value = static_cast<Value>(CloudJson::ToInt64(json));
    } else if constexpr (std::same_as<Value, float>) {
        const double number = CloudJson::ToDouble(json);
        // Beyond the range of a float, the conversion is undefined.
        if (std::abs(number) > std::numeric_limits<float>::max())
            throw std::invalid_argument("The number is too large.");
        value = static_cast<float>(number);
    } else if constexpr (std::same_as<Value, Decimal>) {
        value = CloudJson::ToDecimal(json);
    } else if constexpr (std::same_as<Value, BigNumber>) {
        value = BigNumberConverter::Read(json);
    } else if constexpr (std::same_as<Value, DateTime>) {
        value = SecondsEpochConverter::Read(json).value_or(DateTime{});
    } else if constexpr (HasText<Value>) {
        value = Text<Value>::Parse(json.get<std::string>());
    } else if (!json.is_structured()) {
        throw std::invalid_argument("An object or a list was expected, not " + CloudJson::Dump(json));
    } else if constexpr (IsList<Value>) {
        // Appends without clearing, so the list should start empty. A null element still takes its
        // place, with default values.
        for (const Json* element : CloudJson::Elements(json))
            Read(*element, value.emplace_back());
    } else if constexpr (IsMap<Value>) {
        for (const auto& [key, member] : CloudJson::Members(json))
            Read(*member, value[key]);
    } else {
        // Looks members up by key, so their order in the document has no effect and keys that are
        // not listed are ignored.
        FIELDS<Value>(value,
                      [&](const char* key, auto& field) { Read(CloudJson::Member(json, key), field); });
    }
}

template <class Record>
Record Read(const Json& json)
{
    // A member may be null, but a whole document may not: otherwise a missing one would pass as a
    // record of defaults.
    if (json.is_null())
        throw std::invalid_argument("There is no such document.");
    Record record;
    Read(json, record);
    return record;
}

template <class Value>
Json Write(const Value& value)
{
    // Sets the kind in advance, so that an empty list is written as [] and an empty map as {}, not
    // as null.
    Json json = IsList<Value> ? Json::array() : Json::object();
    if constexpr (std::same_as<Value, std::string> || std::is_scalar_v<Value>) {
        json = value;
    } else if constexpr (std::same_as<Value, Decimal>) {
        json = CloudJson::FromDecimal(value);
    } else if constexpr (std::same_as<Value, BigNumber>) {
        json = BigNumberConverter::Write(value);
    } else if constexpr (std::same_as<Value, DateTime>) {
        json = SecondsEpochConverter::Write(value);
    } else if constexpr (HasText<Value>) {
        json = Text<Value>::Format(value);
    } else if constexpr (IsList<Value>) {
        for (const auto& element : value)
            json.push_back(Write(element));
    } else if constexpr (IsMap<Value>) {
        for (const auto& [key, member] : value)
            json[key] = Write(member);
    } else {
        FIELDS<Value>(value, [&](const char* key, const auto& field) { json[key] = Write(field); });
    }
    return json;
}

} // namespace JsonRecord
