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
    // The cloud keeps a start's ticks as a double, which is as near as this.
    static constexpr TimeSpan SAME_START = std::chrono::seconds(1);

    // Two copies of one player's history, as one, so that neither device loses what it chose or bought: an
    // entry of both is bought if either bought it. A round emptied on one copy stays empty: what a copy of an
    // earlier round holds from before the later round began is left out.
    static UserOfferHistory Join(const UserOfferHistory& one, const UserOfferHistory& other);

    // The first of those that started last; null when there is none.
    UserOfferHistoryItem* Latest();
    // Every offer has had its turn, and a new round begins.
    void Empty(DateTime now);

    std::vector<UserOfferHistoryItem> Offers;
    // When the history was last emptied; the least date-time when it never was.
    DateTime RoundStart;
};
