/*
 * Converts seconds to ticks, rounded to the nearest one, after a range check.
 */
#include "engine/time/Time.h"

#include <cmath>
#include <stdexcept>

TimeSpan FromSeconds(double seconds)
{
    // Negated so that NaN, for which every such comparison is false, is refused too.
    if (!(std::abs(seconds) <= TotalSeconds(MAX_DATE_TIME.time_since_epoch())))
        throw std::out_of_range("The time span is too long.");
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}
