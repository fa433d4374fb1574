/*
 * Gathers frame time and pays it to the registered currencies in one go.
 */
#include "workshop/economy/CurrencyProducer.h"

#include <algorithm>

void CurrencyProducer::ProduceCurrency(Currency& currency)
{
    if (std::ranges::find(currencies, &currency) == currencies.end())
        currencies.push_back(&currency);
}

void CurrencyProducer::OnFrame()
{
    _updateTimer += FrameTime();
    if (_updateTimer < _updateRate)
        return;
    // The whole time counts, not the rate: at 1, a timer of 1.25 pays 1.25 seconds.
    const BigNumber seconds = std::exchange(_updateTimer, 0.0F);
    for (Currency* currency : currencies)
        currency->Add(currency->CalculateBoostedProduction() * seconds);
}
