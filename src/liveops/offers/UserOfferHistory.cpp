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

UserOfferHistory UserOfferHistory::Join(const UserOfferHistory& one, const UserOfferHistory& other)
{
    UserOfferHistory joined{.Offers = {}, .RoundStart = std::max(one.RoundStart, other.RoundStart)};
    // The first entry of a round starts as the round does. A copy of the later round keeps all it holds,
    // since another device's clock may have begun that round ahead of this one's; so does one whose start the
    // cloud has rounded.
    const auto inRound = [&](const UserOfferHistory& copy) {
        return [&](const UserOfferHistoryItem& entry) {
            return std::chrono::abs(copy.RoundStart - joined.RoundStart) < SAME_START ||
                   entry.StartTime >= joined.RoundStart;
        };
    };
    std::ranges::copy_if(one.Offers, std::back_inserter(joined.Offers), inRound(one));
    for (const UserOfferHistoryItem& entry : other.Offers) {
        if (!inRound(other)(entry))
            continue;
        const auto same = std::ranges::find_if(joined.Offers, [&](const UserOfferHistoryItem& known) {
            return known.OfferId == entry.OfferId &&
                   std::chrono::abs(known.StartTime - entry.StartTime) < SAME_START;
        });
        if (same == joined.Offers.end())
            joined.Offers.push_back(entry);
        else
            same->Purchased = same->Purchased || entry.Purchased;
    }
    std::ranges::stable_sort(joined.Offers, {}, &UserOfferHistoryItem::StartTime);
    return joined;
}

UserOfferHistoryItem* UserOfferHistory::Latest()
{
    const auto latest = std::ranges::max_element(Offers, {}, &UserOfferHistoryItem::StartTime);
    return latest == Offers.end() ? nullptr : &*latest;
}

void UserOfferHistory::Empty(DateTime now)
{
    Offers.clear();
    RoundStart = now;
}
