/*
 * Builds one upgrade item for each part of the vehicle and gives the three special items the same
 * currency. GenerateButtons comes first, and UpdateItems then refreshes both groups.
 */
#include "workshop/shops/upgrade/UIUpgradeShop.h"

void UIUpgradeShop::GenerateButtons(VehicleMaterialController& vehicle, Currency& currency)
{
    DestroyAll(items);
    for (VehicleMaterial* part : vehicle.Materials()) {
        items.push_back(&Scene::Instantiate<UIUpgradeItem>(upgradeItemsPrefab, itemsRoot));
        items.back()->Init(*part, currency);
    }
    for (StepShopItem* item : SpecialItems())
        item->Init(currency);
}

void UIUpgradeShop::UpdateItems()
{
    // An empty list means that GenerateButtons has not yet filled the shop, nor passed a currency
    // to the special items.
    if (items.empty())
        return;
    for (UIUpgradeItem* item : items)
        item->UpdateVisuals();
    for (StepShopItem* item : SpecialItems())
        item->UpdateVisuals();
}

std::array<StepShopItem*, 3> UIUpgradeShop::SpecialItems() const
{
    return {increaseOfflineEarningsItem, increaseOfflineTimeItem, clickerShopItem};
}
