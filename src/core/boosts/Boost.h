#pragma once

#include "core/numbers/Decimal.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <optional>

using BoostId = std::uint32_t;

// One run of a boost on a currency.
struct Boost {
    BoostId id = 0;
    Decimal multiplier;
    // The whole length of the run, against which the time left is drawn.
    std::optional<TimeSpan> duration;
    // A boost without one is permanent.
    std::optional<DateTime> expirationTime;

    bool IsActive(DateTime now) const { return !expirationTime || *expirationTime > now; }

    bool operator==(const Boost&) const = default;
};
