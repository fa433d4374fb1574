/*
 * Copies the container's list, erases each offer whose id the history holds, and draws one of the
 * rest by chance; an empty rest gives null.
 */
#include "liveops/offers/OfferChooser.h"

#include <algorithm>

std::shared_ptr<const OfferData> SimpleOfferChooser::ChooseOffer(const OfferDataContainer& container,
                                                                 const UserOfferHistory& history)
{
    OfferList candidates = container.Offers;
    std::erase_if(candidates, [&](const auto& offer) {
        return std::ranges::count(history.Offers, offer->Id, &UserOfferHistoryItem::OfferId) > 0;
    });
    return candidates.empty() ? nullptr : candidates[chance.Below(candidates.size())];
}
