/*
 * Gives shop rows their price text, purchase effects and production figures. SetCurrency has to
 * come first, as the production methods use the currency without a check.
 */
#include "workshop/shops/ShopItem.h"

#include "core/numbers/MathUtils.h"
#include "engine/sound/AudioManager.h"
#include "workshop/economy/CurrencyController.h"

void ShopItem::OnCreate()
{
    Listen(buyButton->OnClick, &ShopItem::OnBuyButtonClick);
}

void ShopItem::SetCurrency(Currency& shopCurrency)
{
    currency = &shopCurrency;
    currencyIcon = currency->Icon();
}

void ShopItem::ShowPrice(const BigNumber& price)
{
    if (shownPrice.Changed(price))
        priceText = MathUtils::PrefixBigNumber(price);
}

void ShopItem::Celebrate(bool wasLastStep)
{
    AudioManager::Instance()->PlaySound(wasLastStep ? "BuyUpgradeCompleteSound" : "BuyUpgradeSound");
    Q_EMIT granted();
}

Decimal ShopItem::GetProductionBoost() const
{
    const Decimal boost = currency->BoostController.CombinedBoost();
    // A combined boost of zero counts as 1, so a production of 50 with prestige 2 gives 100 and
    // not 0.
    return boost > 0 ? boost : 1;
}

BigNumber ShopItem::BoostedProduction(const VehiclePartModel& part) const
{
    return part.Production() * currency->Prestige * GetProductionBoost();
}

std::string_view ShopItem::CurrencySign() const
{
    // Compares addresses: only the controller's own cash object counts, whatever the amounts.
    return currency == &CurrencyController::Instance()->Cash() ? "$" : "";
}
