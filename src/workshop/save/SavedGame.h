#pragma once

#include "core/crystals/CrystalsController.h"
#include "engine/sound/AudioManager.h"
#include "vehicles/models/VehicleModelMap.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SavedState.h"

// Everything in the scene that the stored settings hold a value of.
struct SavedGame {
    // Throws std::logic_error when the scene lacks any of it, which says nothing against the save.
    static SavedGame Find();

    void ResetToDefaults() const;
    void CalculateCashProduction() const;

    CurrencyController& currencies;
    Currency& cash;
    Currency& coins;
    CrystalsController& crystals;
    VehicleModelMap& vehicles;
    AudioManager& audio;
    SavedState& state;
};
