#pragma once

#include <chrono>
#include <cstdint>

using namespace std::chrono_literals;

// Spans and moments count ticks of 100 nanoseconds, as the saves do.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A moment in UTC, counted from 0001-01-01 00:00.
struct TickEpoch {
    using duration = TimeSpan;
};
using DateTime = std::chrono::time_point<TickEpoch, TimeSpan>;

inline constexpr DateTime UNIX_EPOCH{std::chrono::days{719'162}};
// The last tick of the year 9999. Moments and spans within this range can be added without overflow.
inline constexpr DateTime MAX_DATE_TIME{std::chrono::days{3'652'059} - TimeSpan{1}};

constexpr std::int64_t Ticks(DateTime time)
{
    return time.time_since_epoch().count();
}

constexpr DateTime FromTicks(std::int64_t ticks)
{
    return DateTime{TimeSpan{ticks}};
}

constexpr DateTime FromDate(std::chrono::year_month_day date)
{
    return UNIX_EPOCH + std::chrono::sys_days{date}.time_since_epoch();
}

constexpr double TotalSeconds(TimeSpan span)
{
    return std::chrono::duration<double>(span).count();
}

// Throws std::out_of_range for a count that is not a number or is longer than the calendar.
TimeSpan FromSeconds(double seconds);
