#pragma once

#include "core/boosts/UserBoost.h"
#include "engine/time/Clock.h"

#include <vector>

// The boosts that were started on one currency, at most one per id, in the order in which they first came.
class BoostController {
public:
    explicit BoostController(const Clock& clock) : clock(clock) {}

    // The product of the active boosts' multipliers.
    Decimal CombinedBoost() const;

    // Expired boosts are kept, because they may still have earned something while the player was away.
    const std::vector<Boost>& StartedBoosts() const;
    std::vector<Boost> ActiveBoosts() const;

    // The boost with this id, while it is active.
    std::optional<Boost> TryGetBoost(BoostId id) const;
    // The multiplier stored under this id, expired or not, or 0.
    Decimal GetBoostMultiplier(BoostId id) const;
    // The active timed boost that ends last. It always has a duration: TimeSpan::min() if none was stored.
    std::optional<Boost> LatestEndingBoost() const;

    void SetBoost(BoostId id, const Decimal& multiplier, std::optional<TimeSpan> duration,
                  std::optional<DateTime> expirationTime);
    // Leaves the kind's Count to the caller.
    void StartOrExtendBoost(UserBoost& boost);
    void RemoveBoost(BoostId id);

private:
    // Gives the time of now, once no boost keeps more time than its whole run.
    DateTime FollowClock() const;
    const Boost* Find(BoostId id) const;

    const Clock& clock;
    // A clock that was set back shortens what it would otherwise lengthen, whoever reads them.
    mutable std::vector<Boost> startedBoosts;
};
