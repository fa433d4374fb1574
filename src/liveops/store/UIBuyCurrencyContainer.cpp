/*
 * Deals a currency's packs out to the buttons found among its children, in the order findChildren
 * returns them.
 */
#include "liveops/store/UIBuyCurrencyContainer.h"

#include "liveops/store/UIBuyCurrencyButton.h"

void UIBuyCurrencyContainer::SetCurrency(Currency& currency)
{
    shownCurrency = &currency;
    // Hiding all first leaves the spare buttons hidden: with three packs and five buttons, the
    // last two stay out of sight.
    HideCurrencyButtons();
    const auto packs = currency.PurchaseOffers();
    auto pack = packs.begin();
    for (UIBuyCurrencyButton* button : findChildren<UIBuyCurrencyButton*>()) {
        if (pack == packs.end())
            break;
        button->Init(currency, *pack++);
        button->setVisible(true);
    }
}

void UIBuyCurrencyContainer::HideCurrencyButtons()
{
    for (UIBuyCurrencyButton* button : findChildren<UIBuyCurrencyButton*>())
        button->setVisible(false);
}

void UIBuyCurrencyContainer::OnButtonsMade()
{
    // SetCurrency finds no buttons before they are made, so it is run again for the remembered
    // currency.
    if (shownCurrency)
        SetCurrency(*shownCurrency);
}
