#pragma once

#include "engine/time/Time.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

// Moments in JSON documents, as seconds since 1970.
namespace SecondsEpochConverter {

inline constexpr DateTime EPOCH = UNIX_EPOCH;

double TimeToEpochSeconds(DateTime time);
// Keeps milliseconds. Throws std::out_of_range for a moment outside the calendar.
DateTime EpochSecondsToTime(double seconds);

nlohmann::ordered_json Write(DateTime time);
// Takes a number or a string that holds one; null is no time. Throws std::invalid_argument for anything else.
std::optional<DateTime> Read(const nlohmann::ordered_json& json);

} // namespace SecondsEpochConverter
