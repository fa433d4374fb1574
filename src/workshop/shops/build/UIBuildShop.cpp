/*
 * Fills the list with one item for each part of a vehicle and keeps them all on the same buy
 * amount. That amount is looked up through buyAmountIndex, so a new index has to be followed by a
 * new label and by SetBuyAmount on each item.
 */
#include "workshop/shops/build/UIBuildShop.h"

#include <fmt/format.h>

void UIBuildShop::GenerateButtons(VehicleMaterialController& vehicle, Currency& currency)
{
    DestroyAll(items);
    for (VehicleMaterial* part : vehicle.Materials()) {
        auto& item = Scene::Instantiate<UIBuildItem>(buildItemPrefab, itemsRoot);
        item.Init(*vehicle.Model(), *part, currency);
        item.SetBuyAmount(BuyAmount());
        items.push_back(&item);
    }
    CenterOnLastBuiltItem();
}

void UIBuildShop::UpdateItems()
{
    for (UIBuildItem* item : items)
        item->UpdateItem();
}

void UIBuildShop::OnChangeAmountButtonClick()
{
    // Wraps round after the last amount: with four of them, index 3 becomes (3 + 1) % 4 = 0.
    buyAmountIndex = (buyAmountIndex + 1) % static_cast<int>(buyAmounts.size());
    UpdateBuyAmountButton();
    for (UIBuildItem* item : items)
        item->SetBuyAmount(BuyAmount());
}

void UIBuildShop::OnCreate()
{
    amountIndicator->MaxValue = static_cast<int>(buyAmounts.size());
    UpdateBuyAmountButton();
}

void UIBuildShop::UpdateBuyAmountButton()
{
    amountIndicator->Value = buyAmountIndex + 1;
    buyAmountText = BuyAmount() == UIBuildItem::MAX_AMOUNT ? "MAX" : fmt::format("+{}", BuyAmount());
}

// The item before the last unlocked one comes first into view.
void UIBuildShop::CenterOnLastBuiltItem()
{
    // With five items of which the first three are unlocked, last stops at 2 and first is 1, so
    // the default offsets give 178 + 106 * 1 = 284.
    int last = static_cast<int>(items.size()) - 1;
    while (last >= 0 && !items[last]->itemRequirementsMet)
        --last;
    const int first = last > 0 ? last - 1 : last;
    Q_EMIT scrollRequested(centerOffsetY + centerOffsetMultiplierY * static_cast<float>(first));
}
