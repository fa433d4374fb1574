/*
 * Adds up the shown currency's active boosts each frame for the top bar's text, while the progress
 * values come in separately through UpdateLastEndingBoost.
 */
#include "workshop/boosts/UITopBarBoostIndicator.h"

void UITopBarBoostIndicator::UpdateLastEndingBoost(double value, double maxValue)
{
    progressMaxValue = maxValue;
    progressValue = value;
}

Decimal UITopBarBoostIndicator::CalculateBoostMultiplier() const
{
    RequireInitialized(currency);
    // Boosts of 2 and 3 add up to 5, which OnFrame shows as x5.
    Decimal sum;
    for (const Boost& boost : currency->BoostController.ActiveBoosts())
        sum += boost.multiplier;
    return sum;
}

void UITopBarBoostIndicator::OnFrame()
{
    if (!currency)
        return;
    const Decimal multiplier = CalculateBoostMultiplier();
    isBoosted = !multiplier.IsZero();
    if (isBoosted && shownMultiplier.Changed(multiplier))
        boostMultiplier = "x" + multiplier.ToString();
}
