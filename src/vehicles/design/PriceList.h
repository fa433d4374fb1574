#pragma once

#include "core/numbers/BigNumber.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The prices of a part's stages, none of them negative. It keeps running totals, so a run of any length is
// priced by one subtraction. Copies share the totals, which are worked out when the list is first read: a run
// reads the lists of the vehicles that the player builds, seldom all ten.
class PriceList {
public:
    PriceList() = default;
    // Asks for the prices once each, from index 0 up, on the first read, from whichever thread reads first.
    PriceList(int count, std::function<BigNumber(int index)> priceAt);

    int size() const { return length; }
    bool empty() const { return size() == 0; }
    // Throws std::out_of_range.
    BigNumber operator[](int index) const;

    // The price of a run, cut off at the end of the list.
    BigNumber Sum(int first, int count) const;
    // The length of the longest run that the money pays for.
    int CountAffordable(int first, const BigNumber& money) const;

private:
    // The totals lie end to end, each as wide as the largest. With 700,000 prices, fresh memory is what takes
    // the time, and this needs less than half of what an array of numbers would.
    struct Totals {
        std::once_flag once;
        std::function<BigNumber(int index)> priceAt;
        std::size_t wordsPerTotal = 0;
        std::unique_ptr<std::uint64_t[]> words;
    };

    const Totals& Built() const;
    BigNumber TotalOfFirst(const Totals& totals, int count) const;

    int length = 0;
    std::shared_ptr<Totals> totals;
};
