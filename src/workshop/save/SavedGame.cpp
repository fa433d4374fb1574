/*
 * Gathers references to the scene's objects that a save covers, and puts them back to a new game's
 * values. Find throws at the first component it cannot get, so what it returns is complete.
 * ResetToDefaults is const and still changes the game, since it works through those references.
 */
#include "workshop/save/SavedGame.h"

#include "vehicles/models/VehicleModelsManager.h"

namespace {

template <class Type>
Type& Require()
{
    if (Type* component = Scene::Find<Type>())
        return *component;
    throw std::logic_error(fmt::format("The save needs the scene's {}.", Type::staticMetaObject.className()));
}

void RemoveBoosts(Currency& currency)
{
    currency.Prestige = 1;
    while (!currency.BoostController.StartedBoosts().empty())
        currency.BoostController.RemoveBoost(currency.BoostController.StartedBoosts().back().id);
    for (InventoryBoost& kind : currency.InventoryBoosts())
        kind.Count = 0;
    FreeBoost& freeBoost = currency.FreeBoost();
    // Keeps the four listed values and lets the rest, among them the last giveaway and activation
    // times, fall back to their defaults.
    freeBoost = {freeBoost.Id, freeBoost.Multiplier, freeBoost.Duration, freeBoost.Cost};
}

} // namespace

SavedGame SavedGame::Find()
{
    auto& currencies = Require<CurrencyController>();
    return {currencies,
            currencies.Cash(),
            currencies.Coins(),
            Require<CrystalsController>(),
            Require<VehicleModelsManager>().VehicleModels(),
            Require<AudioManager>(),
            Require<SavedState>()};
}

void SavedGame::ResetToDefaults() const
{
    VehicleModelsManager::Instance()->ResetVehicles();
    for (VehicleModel& vehicle : vehicles)
        for (VehiclePartModel& part : vehicle.Parts)
            part.ResetProgress();

    currencies.ResetDefaultCurrencies();
    RemoveBoosts(cash);
    RemoveBoosts(coins);
    // Has to follow the reset of the parts, since it is worked out from the vehicles.
    CalculateCashProduction();
    // Cleared before the state is reset, because an existing campaign root sets its first level's
    // income during that call.
    coins.BaseProduction = BigNumber::ZERO;

    crystals.SetCrystals(CrystalsController::STARTING_CRYSTALS);
    audio.SetMusicOn(true);
    audio.SetSoundOn(true);
    state.ResetToDefaults();
}

void SavedGame::CalculateCashProduction() const
{
    cash.BaseProduction = CurrencyController::CalculateConstructionCurrencyProduction(vehicles);
}
