#pragma once

#include "engine/store/SettingsStore.h"
#include "workshop/save/SavedGame.h"

// Puts the game's state into the stored settings. Bringing them to the disk is the caller's.
class SaveWriter {
public:
    SaveWriter(const SavedGame& game, SettingsStore& store) : game(game), store(store) {}

    void SaveMainPrefs(DateTime time);
    void SaveCampaignPrefs();

private:
    void SaveCash();
    void SaveCoins();
    void SaveVehicles();
    void SaveWindows();

    // In the format that goes with the value's type.
    template <class Value>
    void Put(std::string_view key, const Value& value);

    const SavedGame game;
    SettingsStore& store;
};
