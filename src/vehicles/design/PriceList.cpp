#include "vehicles/design/PriceList.h"

#include <algorithm>

PriceList::PriceList(int count, const std::function<BigNumber(int index)>& priceAt)
{
    auto sums = std::make_shared<std::vector<BigNumber>>(1);
    sums->reserve(count + 1);
    for (int index = 0; index < count; ++index)
        sums->push_back(sums->back() + priceAt(index));
    totals = std::move(sums);
}

BigNumber PriceList::operator[](int index) const
{
    return totals->at(index + 1) - totals->at(index);
}

BigNumber PriceList::Sum(int first, int count) const
{
    first = std::clamp(first, 0, size());
    return (*totals)[first + std::clamp(count, 0, size() - first)] - (*totals)[first];
}

int PriceList::CountAffordable(int first, const BigNumber& money) const
{
    const auto paid = totals->begin() + std::clamp(first, 0, size());
    return static_cast<int>(std::upper_bound(paid + 1, totals->end(), *paid + money) - (paid + 1));
}
