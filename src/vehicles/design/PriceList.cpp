#include "vehicles/design/PriceList.h"

#include <algorithm>

PriceList::PriceList(int count, const std::function<BigNumber(int index)>& priceAt) : length(count)
{
    std::vector<BigInteger> totals(count + 1);
    for (int index = 0; index < count; ++index)
        totals[index + 1] = totals[index] + priceAt(index).Raw();

    wordsPerTotal = totals.back().WordCount();
    const auto packed = std::make_shared<std::uint64_t[]>(totals.size() * wordsPerTotal);
    std::uint64_t* next = packed.get();
    for (const BigInteger& total : totals) {
        for (std::size_t word = 0; word < wordsPerTotal; ++word)
            *next++ = total.Word(word);
    }
    words = packed;
}

BigNumber PriceList::operator[](int index) const
{
    if (index < 0 || index >= length)
        throw std::out_of_range("The price list has no such stage.");
    return Sum(index, 1);
}

BigNumber PriceList::Sum(int first, int count) const
{
    first = std::clamp(first, 0, length);
    return TotalOfFirst(first + std::clamp(count, 0, length - first)) - TotalOfFirst(first);
}

int PriceList::CountAffordable(int first, const BigNumber& money) const
{
    first = std::clamp(first, 0, length);
    const BigNumber reach = TotalOfFirst(first) + money;
    int affordable = first;
    int tooDear = length + 1;
    while (tooDear - affordable > 1) {
        const int middle = (affordable + tooDear) / 2;
        (TotalOfFirst(middle) <= reach ? affordable : tooDear) = middle;
    }
    return affordable - first;
}

BigNumber PriceList::TotalOfFirst(int count) const
{
    return BigNumber::FromRaw(BigInteger::FromWords({words.get() + count * wordsPerTotal, wordsPerTotal}));
}
