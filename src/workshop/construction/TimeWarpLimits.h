#pragma once

#include "engine/time/Time.h"

// So many time-warp advertisements within so much time start a ban.
struct TimeWarpLimits {
    int maxConsequentAdsCount = 10;
    TimeSpan maxConsequentAdsTime = 20min;
    TimeSpan banDuration = 2h;
};
