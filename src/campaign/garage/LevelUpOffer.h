#pragma once

#include "vehicles/models/VehicleModel.h"

// Campaign levels of one vehicle, and what they cost together.
struct LevelUpOffer {
    // As a buy amount: as many as the coins pay for, and at least one.
    static constexpr int AS_MANY_AS_AFFORDABLE = 0;
    // Bounds that where levels cost nothing.
    static constexpr int MOST_LEVELS_AT_ONCE = 1000;

    // No levels at all for a vehicle at the highest one.
    static LevelUpOffer For(const VehicleModel& vehicle, int buyAmount, const BigNumber& balance);

    bool IsAffordable(const BigNumber& balance) const { return levels > 0 && balance >= cost; }

    int levels = 0;
    BigNumber cost;
};
