#pragma once

#include "core/boosts/Boost.h"

// A kind of boost, with the number of uses that the player holds.
class UserBoost {
public:
    UserBoost(BoostId id, const Decimal& multiplier, TimeSpan duration)
        : Id(id), Multiplier(multiplier), Duration(duration)
    {
    }
    virtual ~UserBoost() = default;

    virtual void OnStarted(DateTime /*now*/) {}

    BoostId Id;
    Decimal Multiplier;
    TimeSpan Duration;
    int Count = 0;
};

// A boost that is sold for crystals, unless its cost is 0.
class InventoryBoost : public UserBoost {
public:
    InventoryBoost(BoostId id, const Decimal& multiplier, TimeSpan duration, int cost = 0)
        : UserBoost(id, multiplier, duration), Cost(cost)
    {
    }

    int Cost;
};

// The boost that is given away, again some time after it was last used.
class FreeBoost : public InventoryBoost {
public:
    using InventoryBoost::InventoryBoost;

    void OnStarted(DateTime now) override { LastActivationTime = now; }

    std::optional<DateTime> LastActivationTime;
    std::optional<DateTime> LastGiveawayTime;
};
