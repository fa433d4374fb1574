#pragma once

#include "workshop/displays/UICurrencyDisplay.h"

// Follows the balance of its currency. It is never blank once it has one: it shows the balance the moment it
// comes into sight, not a frame later.
class UICurrencyAmountDisplay : public UICurrencyDisplay {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override
    {
        if (const Currency* currency = GetCurrency())
            SetDisplayedAmount(currency->Amount);
    }
};
