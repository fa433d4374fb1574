/*
 * Turns a boost's expiration time into a countdown, rewriting the value and text only when the
 * whole second changes.
 */
#include "workshop/boosts/BoostCountdown.h"

#include "core/numbers/MathUtils.h"

void BoostCountdown::Update(const std::optional<Boost>& boost, DateTime now)
{
    isRunning = boost.has_value();
    if (!boost || !boost->duration || !boost->expirationTime)
        return;
    maxValue = TotalSeconds(*boost->duration);
    // Rounds down, so 9.7 seconds left show as 9.
    const auto left = std::chrono::floor<std::chrono::seconds>(*boost->expirationTime - now);
    if (TotalSeconds(left) == value)
        return;
    value = TotalSeconds(left);
    timeLeftText = MathUtils::FormatTime(left);
}
