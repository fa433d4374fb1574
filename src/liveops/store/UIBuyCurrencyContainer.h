#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Component.h"

// A row of pack buttons, which are the ones declared inside it.
class UIBuyCurrencyContainer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Packs for which the row has no button are left out.
    void SetCurrency(Currency& currency);
    void HideCurrencyButtons();
    // The store makes its buttons when it is first shown, after it has set the currency.
    Q_INVOKABLE void OnButtonsMade();

private:
    Currency* shownCurrency = nullptr;
};
