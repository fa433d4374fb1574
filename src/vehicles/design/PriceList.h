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

    int size() const { return length; }
    bool empty() const { return size() == 0; }
    // Throws std::out_of_range.
    BigNumber operator[](int index) const;

    // The price of a run, cut off at the end of the list.
    BigNumber Sum(int first, int count) const;
    // The length of the longest run that the money pays for.
    int CountAffordable(int first, const BigNumber& money) const;

private:
    BigNumber TotalOfFirst(int count) const;

    int length = 0;
    // The totals lie end to end, each as wide as the largest. With 700,000 prices, fresh memory is what takes
    // the time, and this needs less than half of what an array of numbers would.
    std::size_t wordsPerTotal = 0;
    std::shared_ptr<const std::uint64_t[]> words;
};
