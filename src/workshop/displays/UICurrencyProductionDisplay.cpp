/*
 * Adds up frame times until a refresh is due.
 */
#include "workshop/displays/UICurrencyProductionDisplay.h"

#include "core/numbers/MathUtils.h"

void UICurrencyProductionDisplay::OnFrame()
{
    if (!_currency)
        return;
    _updateTimer += FrameTime();
    if (_updateTimer < _updateRate)
        return;
    // Subtracted, not zeroed, so that the surplus counts towards the next refresh: 1.25 at a rate
    // of 1 leaves 0.25.
    _updateTimer -= _updateRate;

    if (const BigNumber production = _currency->CalculateBoostedProduction();
        shownProduction.Changed(production))
        _productionText = MathUtils::PrefixBigNumber(production) + " / sec";
}
