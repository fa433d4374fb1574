/*
 * Compares the coins with the price of each unopened vehicle once a second, and at once when a
 * purchase calls RefreshState.
 */
#include "workshop/choice/UINextVehicleAvailable.h"

#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/economy/CurrencyController.h"

void UINextVehicleAvailable::RefreshState()
{
    const BigNumber& coins = CurrencyController::Instance()->Coins().Amount;
    isVehicleAvailable = std::ranges::any_of(
        VehicleModelsManager::Instance()->VehicleModels(),
        [&](const VehicleModel& model) { return !model.IsOpen && model.GameDesign.PriceCoins <= coins; });
}

Routine UINextVehicleAvailable::RefreshEverySecond()
{
    // The check precedes the wait, so a newly enabled component need not show an old state for a
    // second.
    while (true) {
        RefreshState();
        co_await Wait(1);
    }
}
