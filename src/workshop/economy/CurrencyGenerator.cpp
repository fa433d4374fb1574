/*
 * Shows what a tap is worth and pays it out. SetCurrency has to come before the first tap, while
 * frames may pass without a currency.
 */
#include "workshop/economy/CurrencyGenerator.h"

#include "core/numbers/MathUtils.h"
#include "workshop/animations/AnimationPool.h"

void CurrencyGenerator::OnCreate()
{
    Listen(_generateButton->OnClick, &CurrencyGenerator::OnGenerateButtonClick);
}

void CurrencyGenerator::OnFrame()
{
    // The null test comes first, as GeneratorProduction is read through the pointer.
    if (_currency && shownAmount.Changed(_currency->GeneratorProduction))
        amountText = "+" + MathUtils::PrefixBigNumber(_currency->GeneratorProduction);
}

void CurrencyGenerator::SetCurrency(Currency& currency)
{
    _currency = &currency;
    icon = currency.Icon();
}

void CurrencyGenerator::OnGenerateButtonClick()
{
    RequireInitialized(_currency != nullptr);
    _currency->Add(_currency->GeneratorProduction);
    AnimationPool::Instance()->PlayCurrencyGenerateAnimation(
        MathUtils::PrefixBigNumber(_currency->GeneratorProduction), _currency->Icon(),
        *animationStartPosition);
}
