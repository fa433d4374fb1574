/*
 * Keeps a running total of the weights beside each key, so that a draw is one random number and a
 * binary search.
 */
#pragma once

#include "engine/chance/Chance.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// Draws keys in proportion to their weights, with replacement.
template <class Key>
class WeightedChooser {
public:
    // A key of weight zero is never drawn.
    void Add(Key key, int weight)
    {
        if (weight < 0)
            throw std::invalid_argument("A weight cannot be negative.");
        totalWeight += static_cast<std::uint64_t>(weight);
        entries.push_back({std::move(key), totalWeight});
    }

    bool CanDraw() const { return totalWeight > 0; }

    const Key& Draw(Chance& chance) const
    {
        if (!CanDraw())
            throw std::logic_error("There is nothing with a weight to draw.");
        // Finds the first total above the roll. Weights 2, 0 and 3 give totals 2, 2 and 5: rolls 0
        // and 1 draw the first key, 2 to 4 the third.
        return std::ranges::upper_bound(entries, chance.Below(totalWeight), {}, &Entry::weightSoFar)->key;
    }

private:
    struct Entry {
        Key key;
        std::uint64_t weightSoFar;
    };

    std::vector<Entry> entries;
    std::uint64_t totalWeight = 0;
};
