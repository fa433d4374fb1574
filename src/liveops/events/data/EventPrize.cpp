/*
 * Sums up prizes in place, so that several steps can be paid as one.
 */
#include "liveops/events/data/EventPrize.h"

#include <algorithm>
#include <limits>

namespace {

// The amounts come from a document, so their sum may be beyond an int.
void Increase(int& total, int added)
{
    // Adds in 64 bits, then clamps: 2147483647 + 1 stays 2147483647, and a negative sum becomes 0.
    total = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{total} + added, 0, std::numeric_limits<int>::max()));
}

} // namespace

// IsCollected is left as it was.
void EventPrize::Add(const EventPrize& added)
{
    Increase(Crystals, added.Crystals);
    Increase(TimeWarpSeconds, added.TimeWarpSeconds);
    Increase(TokenCount, added.TokenCount);
    // A prize without tokens must not replace the id of those already counted.
    if (added.TokenCount > 0)
        TokenId = added.TokenId;
    AddBoosts(added);
}

void EventPrize::AddBoosts(const EventPrize& added)
{
    for (const EventBoost& boost : added.Boosts) {
        const auto same = std::ranges::find(Boosts, boost.Multiplier, &EventBoost::Multiplier);
        if (same == Boosts.end())
            Boosts.push_back(boost);
        else
            Increase(same->Count, boost.Count);
    }
}
