#pragma once

#include "engine/log/Log.h"
#include "services/cloud/CloudJson.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>

// What the fuzz targets share. Each target defines LLVMFuzzerTestOneInput, which either the fuzzing engine
// or ReplayMain.cpp calls with one input at a time.
namespace FuzzTarget {

inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The first byte picks one of several readers, '@' the first, 'A' the second and so on; the rest is their
// input.
struct Choice {
    explicit Choice(std::string_view bytes)
        : which(bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes[0] - '@')),
          rest(bytes.empty() ? bytes : bytes.substr(1))
    {
    }

    std::uint8_t which;
    std::string_view rest;
};

// Readers log what they skip; a fuzzing run would spend its time printing that.
inline void QuietLog()
{
    static const bool quiet = (Log::SetTerminalEnabled(false), true);
    (void)quiet;
}

[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "Fuzz target failed: %s\n", what);
    std::abort();
}

inline void Expect(bool holds, const char* what)
{
    if (!holds)
        Fail(what);
}

// Runs a reader on outside bytes, which it may refuse by throwing. Running out of memory, or asking for more
// than a container can hold, is no refusal but a fault of the reader, and ends the run.
template <class Read>
bool Accepts(Read&& read)
{
    try {
        read();
        return true;
    } catch (const std::bad_alloc&) {
        Fail("out of memory");
    } catch (const std::length_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Fail("length error");
    } catch (const std::exception&) {
        return false;
    }
}

// The value that a reader gives, or nothing when it refuses the input.
template <class Read>
auto TryRead(Read&& read) -> std::optional<decltype(read())>
{
    std::optional<decltype(read())> value;
    Accepts([&] { value.emplace(read()); });
    return value;
}

// Documents that hold the same values. A decimal keeps its trailing zeros in a document that the game
// writes, and loses them in one read back from the cloud, where it travels as a plain number.
inline bool SameValues(const CloudJson::Json& a, const CloudJson::Json& b)
{
    if (a.is_binary() && b.is_binary()) {
        const auto number = [](const CloudJson::Json& json) {
            return Decimal::Parse(std::string(json.get_binary().begin(), json.get_binary().end()));
        };
        return number(a) == number(b);
    }
    if (a.type() != b.type() || a.size() != b.size())
        return false;
    if (a.is_object())
        return std::equal(a.items().begin(), a.items().end(), b.items().begin(),
                          [](const auto& x, const auto& y) {
                              return x.key() == y.key() && SameValues(x.value(), y.value());
                          });
    if (a.is_array())
        return std::equal(a.begin(), a.end(), b.begin(), SameValues);
    return a == b;
}

// A document that the game writes as JSON must read back with the same values.
template <class Model>
void ExpectReadsBack(const Model& model, const char* what)
{
    const CloudJson::Json written = model.ToJson();
    const auto again = TryRead([&] { return Model::FromJson(CloudJson::Parse(CloudJson::Dump(written))); });
    Expect(again && SameValues(again->ToJson(), written), what);
}

// A reader chosen by the first byte, with the rest read as JSON; nothing when it is not JSON.
struct JsonChoice {
    std::uint8_t which;
    CloudJson::Json json;
};

inline std::optional<JsonChoice> ReadJsonChoice(const std::uint8_t* data, std::size_t size)
{
    QuietLog();
    const Choice input(Text(data, size));
    auto json = TryRead([&] { return CloudJson::Parse(input.rest); });
    if (!json)
        return std::nullopt;
    return JsonChoice{input.which, std::move(*json)};
}

} // namespace FuzzTarget

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
