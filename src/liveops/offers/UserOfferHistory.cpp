#include "liveops/offers/UserOfferHistory.h"

#include <algorithm>

Decimal UserOfferHistoryItem::ToAmount(const BigNumber& amount)
{
    static const Decimal LARGEST = Decimal::Parse("79228162514264337593543950335");
    if (amount <= BigNumber::ZERO)
        return 0;
    // Above this, a decimal has no room for three decimals.
    if (amount * 1000 <= LARGEST)
        return amount.ToDecimal();
    return amount < LARGEST ? Decimal(amount.ToBigInteger()) : LARGEST;
}

UserOfferHistoryItem* UserOfferHistory::Latest()
{
    const auto latest = std::ranges::max_element(Offers, {}, &UserOfferHistoryItem::StartTime);
    return latest == Offers.end() ? nullptr : &*latest;
}
