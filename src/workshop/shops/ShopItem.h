#pragma once

#include "core/currency/Currency.h"
#include "engine/controls/Clickable.h"
#include "engine/scene/Scene.h"
#include "vehicles/models/VehiclePartModel.h"

// A row of a shop: something with a price in the shop's currency.
class ShopItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its kinds are placed.")

    SCENE_DATA(Clickable*, buyButton)

    STATE(QString, itemIcon)
    STATE(QString, currencyIcon)
    STATE(QString, priceText)
    STATE(bool, canBuy)

public:
    virtual void OnBuyButtonClick() = 0;

Q_SIGNALS:
    void granted();

protected:
    void OnCreate() override;

    void SetCurrency(Currency& shopCurrency);
    void ShowPrice(const BigNumber& price);
    // The sound and the flash of a purchase.
    void Celebrate(bool wasLastStep);

    Decimal GetProductionBoost() const;
    // Per second, with prestige and boosts.
    BigNumber BoostedProduction(const VehiclePartModel& part) const;
    // "$" before an amount of cash. An event's currency has no sign, only its icon, which is beside the
    // price.
    std::string_view CurrencySign() const;

    // Null until the item is initialised.
    Currency* currency = nullptr;

private:
    Memo<BigNumber> shownPrice;
};
