#pragma once

#include "core/numbers/BigNumber.h"
#include "engine/pictures/Picture.h"

// A pack of a currency that the store sells for crystals.
struct CurrencyShopOffer {
    int Cost = 0;
    Picture Icon;
    BigNumber Amount;
};
