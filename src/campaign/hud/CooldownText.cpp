/*
 * Drops fractions and whole hours, so 3690.5 seconds give "1:30"; zero, negative and non-finite
 * input gives "0:00".
 */
#include "campaign/hud/CooldownText.h"

#include <fmt/format.h>

#include <cmath>

std::string FormatCooldown(float seconds)
{
    const int withinHour =
        std::isfinite(seconds) && seconds > 0 ? static_cast<int>(std::fmod(seconds, 3600)) : 0;
    return fmt::format("{}:{:02}", withinHour / 60, withinHour % 60);
}
