/*
 * Declares the pack button and its cash and coin variants. The base class does the whole purchase
 * and calls two virtual hooks on the way: CrystalsSpendDescription while paying, and
 * ReportPurchase after the save.
 */
#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Component.h"

// One pack of a currency, sold for crystals.
class UIBuyCurrencyButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, _icon)
    STATE(QString, _amountText)
    STATE(QString, _costText)
    STATE(bool, isAffordable)

public:
    void Init(Currency& currency, const CurrencyShopOffer& pack);
    Q_INVOKABLE void OnBuyButtonClick();

    // Public because the subclasses pass it to their analytics events.
    BigNumber Amount;

protected:
    virtual std::string CrystalsSpendDescription() const { return {}; }
    virtual void ReportPurchase() {}

private:
    void OnFrame() override;

    // Not owned. Null until Init, which makes the pack unaffordable and a click a failed
    // precondition.
    Currency* _currency = nullptr;
    int _cost = 0;
};

class UIBuyCash : public UIBuyCurrencyButton {
    Q_OBJECT
    QML_ELEMENT

    std::string CrystalsSpendDescription() const override { return "buy_cash_X"; }
    void ReportPurchase() override;
};

class UIBuyCoin : public UIBuyCurrencyButton {
    Q_OBJECT
    QML_ELEMENT

    std::string CrystalsSpendDescription() const override { return "buy_coins_X"; }
    void ReportPurchase() override;
};
