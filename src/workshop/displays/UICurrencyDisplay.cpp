/*
 * Keeps a pointer to the currency, which must therefore outlive the display, and formats an amount
 * only when it has changed.
 */
#include "workshop/displays/UICurrencyDisplay.h"

#include "core/numbers/MathUtils.h"

void UICurrencyDisplay::SetCurrency(const Currency& currency)
{
    _currency = &currency;
    _currencyIcon = currency.Icon();
}

void UICurrencyDisplay::SetDisplayedAmount(const BigNumber& amount)
{
    if (shownAmount.Changed(amount))
        _display = MathUtils::PrefixBigNumber(amount);
}
