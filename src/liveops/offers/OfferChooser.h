#pragma once

#include "engine/chance/Chance.h"
#include "liveops/offers/UserOfferHistory.h"

class IOfferChooser {
public:
    virtual ~IOfferChooser() = default;

    // Null when there is nothing to offer.
    virtual std::shared_ptr<const OfferData> ChooseOffer(const OfferDataContainer& container,
                                                         const UserOfferHistory& history) = 0;
};

// Draws one of the offers that the history does not hold.
class SimpleOfferChooser : public IOfferChooser {
public:
    explicit SimpleOfferChooser(Chance& chance) : chance(chance) {}

    std::shared_ptr<const OfferData> ChooseOffer(const OfferDataContainer& container,
                                                 const UserOfferHistory& history) override;

private:
    Chance& chance;
};
