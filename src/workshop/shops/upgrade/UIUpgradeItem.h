#pragma once

#include "vehicles/look/VehicleMaterial.h"
#include "workshop/shops/StepShopItem.h"
#include "workshop/shops/UIRepeatFiller.h"

// Sells the upgrade levels of one part, from its first built stage on.
class UIUpgradeItem : public StepShopItem {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIRepeatFiller*, upgradeLevel)

    STATE(QString, itemNameText)

public:
    void Init(VehicleMaterial& item, Currency& shopCurrency);
    void OnAdWatched() override;

private:
    std::optional<Step> FindNextStep() override;
    bool CanAfford(const BigNumber& cost) const override { return currency->Amount > cost; }
    void ReportPurchase() override;
    void OnFrame() override;

    void UpgradeItem();
    void UpdateCurrentProduction();

    VehiclePartModel* partModel = nullptr;
    // Ends with the vehicle, and from then on there is nothing to sell.
    QPointer<VehicleMaterial> material;
    Memo<int, int, Decimal, Decimal> shownProduction;
};
