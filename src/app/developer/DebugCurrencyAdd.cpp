/*
 * Picks a currency by the type set in the scene and scales its amount in place.
 */
#include "app/developer/DebugCurrencyAdd.h"

#include "liveops/events/EventManager.h"
#include "workshop/economy/CurrencyController.h"

void DebugCurrencyAdd::Add()
{
    const CurrencyController& currencies = *CurrencyController::Instance();
    // Stays null for EVENT while no event is current, which skips the multiplication at the end.
    Currency* currency = nullptr;
    switch (currencyType) {
    case CASH: currency = &currencies.Cash(); break;
    case COIN: currency = &currencies.Coins(); break;
    case EVENT:
        if (EventManager* events = EventManager::Instance(); events && events->CurrentEvent())
            currency = currencies.GetCurrency(events->CurrentEvent()->CurrencyName);
        break;
    default: throw std::out_of_range(fmt::format("No currency type {}", currencyType));
    }
    // An amount of zero stays zero, since this multiplies and does not add.
    if (currency)
        currency->Amount = currency->Amount * FACTOR;
}
