#pragma once

#include "workshop/timewarp/TimeWarpOffer.h"

#include <string>

// A warp for crystals, with no wait and no limit. The view of a kind of it holds a CrystalTimeWarpCard.
class CrystalTimeWarpOffer : public TimeWarpOffer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The workshop and the campaign each have their own kind.")

    SCENE_DATA(int, cost)

public:
    Q_INVOKABLE void OnBuyButtonClick();

private:
    // Comes before the crystals are taken.
    virtual void ReportPurchase() = 0;
    virtual std::string SpendingReason() const = 0;
};
