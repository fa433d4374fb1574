#pragma once

#include "core/numbers/Decimal.h"

#include <vector>

inline constexpr int NO_TOKEN = -1;

struct EventBoost {
    int Count = 0;
    Decimal Multiplier;
};

// What one step of an event pays, or several together.
struct EventPrize {
    // Tokens are counted together, under the id of the last prize that has any.
    void Add(const EventPrize& added);
    // Keeps one boost for each multiplier, in the order in which they first came.
    void AddBoosts(const EventPrize& added);

    bool IsCollected = false;
    int Crystals = 0;
    int TimeWarpSeconds = 0;
    int TokenId = 0;
    int TokenCount = 0;
    std::vector<EventBoost> Boosts;
};
