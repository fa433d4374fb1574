#pragma once

#include "core/numbers/BigNumber.h"
#include "liveops/offers/OfferData.h"

// An offer that was chosen for the player.
struct UserOfferHistoryItem {
    // Late production outgrows a decimal, so an amount stops at the largest one.
    static Decimal ToAmount(const BigNumber& amount);

    std::string OfferId;
    // Null when the offer has been withdrawn. The entry stays, since the next offer is timed from it.
    std::shared_ptr<const OfferData> Offer;
    DateTime StartTime;
    bool Purchased = false;
    // Fixed when the offer was chosen.
    Decimal Cash;
    Decimal Coins;
};

struct UserOfferHistory {
    // The first of those that started last; null when there is none.
    UserOfferHistoryItem* Latest();

    std::vector<UserOfferHistoryItem> Offers;
};
