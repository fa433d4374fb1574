#pragma once

#include "workshop/shops/StepShopItem.h"

// Sells a larger amount for each tap of the tap button.
class UIClickerShopItem : public StepShopItem {
    Q_OBJECT
    QML_ELEMENT

public:
    UIClickerShopItem() { itemIcon = "tap"; }

    void OnAdWatched() override;

private:
    std::optional<Step> FindNextStep() override;
    void ReportPurchase() override;

    // From 1.
    int nextRowNumber = 0;
};
