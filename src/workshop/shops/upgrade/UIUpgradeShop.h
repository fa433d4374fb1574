#pragma once

#include "vehicles/look/VehicleMaterialController.h"
#include "workshop/shops/Shop.h"
#include "workshop/shops/upgrade/UIUpgradeItem.h"

// Three special upgrades, for the offline income and the tap button, and below them those of the parts.
class UIUpgradeShop : public Shop {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, upgradeItemsPrefab)
    SCENE_DATA(StepShopItem*, increaseOfflineEarningsItem)
    SCENE_DATA(StepShopItem*, increaseOfflineTimeItem)
    SCENE_DATA(StepShopItem*, clickerShopItem)

    STATE(bool, showSpecialButtons, true)

public:
    void GenerateButtons(VehicleMaterialController& vehicle, Currency& currency);
    void UpdateItems();
    // One that has reached its last step stays hidden.
    void ShowSpecialButtons(bool show) { showSpecialButtons = show; }

    // That of the first part; null before the first vehicle is shown.
    Clickable* FirstButton() const { return items.empty() ? nullptr : items.front()->buyButton; }

private:
    std::array<StepShopItem*, 3> SpecialItems() const;

    std::vector<UIUpgradeItem*> items;
};
