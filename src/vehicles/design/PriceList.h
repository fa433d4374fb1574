#pragma once

#include "core/numbers/BigNumber.h"

#include <functional>
#include <memory>
#include <vector>

// The prices of a part's stages, none of them negative. It keeps running totals, so a run of any length is
// priced by one subtraction. Copies share the totals.
class PriceList {
public:
    PriceList() = default;
    // Asks for the prices once each, from index 0 up.
    PriceList(int count, const std::function<BigNumber(int index)>& priceAt);

    int size() const { return static_cast<int>(totals->size()) - 1; }
    bool empty() const { return size() == 0; }
    // Throws std::out_of_range.
    BigNumber operator[](int index) const;

    // The price of a run, cut off at the end of the list.
    BigNumber Sum(int first, int count) const;
    // The length of the longest run that the money pays for.
    int CountAffordable(int first, const BigNumber& money) const;

private:
    // Entry i is the sum of the first i prices.
    std::shared_ptr<const std::vector<BigNumber>> totals = std::make_shared<std::vector<BigNumber>>(1);
};
