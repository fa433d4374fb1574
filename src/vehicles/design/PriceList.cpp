/*
 * Turns prices into running totals once and answers every query from those totals. Queries reach
 * them through Built, which does the work under call_once on the state that copies share.
 */
#include "vehicles/design/PriceList.h"

#include <algorithm>

PriceList::PriceList(int count, std::function<BigNumber(int index)> priceAt)
    : length(count), totals(std::make_shared<Totals>())
{
    totals->priceAt = std::move(priceAt);
}

const PriceList::Totals& PriceList::Built() const
{
    std::call_once(totals->once, [this] {
        // Entry n is the total of the first n prices, hence the extra entry: prices 3, 4, 5 give
        // 0, 3, 7, 12.
        std::vector<BigInteger> sums(length + 1);
        for (int index = 0; index < length; ++index)
            sums[index + 1] = sums[index] + totals->priceAt(index).Raw();
        // The function is not needed again, so whatever it captured is released.
        totals->priceAt = nullptr;

        // No price is negative, so the last total is the largest and sets the width for all.
        const std::size_t width = sums.back().WordCount();
        totals->words = std::make_unique<std::uint64_t[]>(sums.size() * width);
        std::uint64_t* next = totals->words.get();
        for (const BigInteger& sum : sums) {
            for (std::size_t word = 0; word < width; ++word)
                *next++ = sum.Word(word);
        }
        totals->wordsPerTotal = width;
    });
    return *totals;
}

BigNumber PriceList::operator[](int index) const
{
    if (index < 0 || index >= length)
        throw std::out_of_range("The price list has no such stage.");
    return Sum(index, 1);
}

BigNumber PriceList::Sum(int first, int count) const
{
    // A default-constructed list has no totals to read.
    if (!totals)
        return {};
    first = std::clamp(first, 0, length);
    const Totals& built = Built();
    return TotalOfFirst(built, first + std::clamp(count, 0, length - first)) - TotalOfFirst(built, first);
}

int PriceList::CountAffordable(int first, const BigNumber& money) const
{
    if (!totals)
        return 0;
    first = std::clamp(first, 0, length);
    const Totals& built = Built();
    const BigNumber reach = TotalOfFirst(built, first) + money;
    int affordable = first;
    int tooDear = length + 1;
    // The total at affordable stays within reach and tooDear stays beyond it or past the end. With
    // prices 3, 4, 5, first 1 and money 6, reach is 9: total 7 fits, 12 does not, and the run is
    // 1.
    while (tooDear - affordable > 1) {
        const int middle = (affordable + tooDear) / 2;
        (TotalOfFirst(built, middle) <= reach ? affordable : tooDear) = middle;
    }
    return affordable - first;
}

BigNumber PriceList::TotalOfFirst(const Totals& built, int count) const
{
    const std::size_t width = built.wordsPerTotal;
    return BigNumber::FromRaw(BigInteger::FromWords({built.words.get() + count * width, width}));
}
