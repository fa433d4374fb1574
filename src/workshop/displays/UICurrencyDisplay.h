#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Component.h"

// Shows an amount that it is given, behind the icon of its currency.
class UICurrencyDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, _currencyIcon)
    STATE(QString, _display)

public:
    // Null until one is set.
    const Currency* GetCurrency() const { return _currency; }
    void SetCurrency(const Currency& currency);

    void SetDisplayedAmount(const BigNumber& amount);

private:
    const Currency* _currency = nullptr;
    Memo<BigNumber> shownAmount;
};
