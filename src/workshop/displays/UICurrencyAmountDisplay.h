#pragma once

#include "workshop/displays/UICurrencyDisplay.h"

// Follows the balance of its currency.
class UICurrencyAmountDisplay : public UICurrencyDisplay {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnFrame() override
    {
        if (const Currency* currency = GetCurrency())
            SetDisplayedAmount(currency->Amount);
    }
};
