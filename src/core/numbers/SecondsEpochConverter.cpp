/*
 * Converts between calendar moments and seconds counted from the epoch, and carries them into and
 * out of JSON. Numbers and numeric strings pass through the same range check on the way in.
 */
#include "core/numbers/SecondsEpochConverter.h"

#include "core/numbers/Decimal.h"

#include <nlohmann/json.hpp>

#include <cmath>

double SecondsEpochConverter::TimeToEpochSeconds(DateTime time)
{
    return TotalSeconds(time - EPOCH);
}

DateTime SecondsEpochConverter::EpochSecondsToTime(double seconds)
{
    // Checked before the rounding, whose integer result could not hold a huge value. NaN fails
    // both comparisons and so ends in the throw.
    if (seconds >= TimeToEpochSeconds(DateTime{}) && seconds <= TimeToEpochSeconds(MAX_DATE_TIME)) {
        const DateTime time = EPOCH + std::chrono::milliseconds{std::llround(seconds * 1000)};
        // Rounding to milliseconds can step past the last moment.
        if (time <= MAX_DATE_TIME)
            return time;
    }
    throw std::out_of_range("The epoch seconds lie outside the calendar.");
}

nlohmann::ordered_json SecondsEpochConverter::Write(DateTime time)
{
    const TimeSpan elapsed = time - EPOCH;
    // Whole seconds are written as an integer, others as a floating-point number.
    if (elapsed % 1s == TimeSpan::zero())
        return elapsed / 1s;
    return TimeToEpochSeconds(time);
}

std::optional<DateTime> SecondsEpochConverter::Read(const nlohmann::ordered_json& json)
{
    if (json.is_null())
        return std::nullopt;
    if (json.is_number())
        return EpochSecondsToTime(json.get<double>());
    if (json.is_string())
        return EpochSecondsToTime(Decimal::Parse(json.get_ref<const std::string&>()).ToDouble());
    throw std::invalid_argument(std::string("Could not parse ") + json.type_name() + " into a time.");
}
