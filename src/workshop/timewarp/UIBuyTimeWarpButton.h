#pragma once

#include "workshop/timewarp/CrystalTimeWarpOffer.h"

#include <fmt/format.h>

// One of the workshop's warps for crystals.
class UIBuyTimeWarpButton : public CrystalTimeWarpOffer {
    Q_OBJECT
    QML_ELEMENT

public:
    GenericGameEvent<int> OnTimeWarpBought;

private:
    void ReportPurchase() override { OnTimeWarpBought.Raise(duration); }
    std::string SpendingReason() const override { return fmt::format("buy_timewarp_{}s", duration); }
};
