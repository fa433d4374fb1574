#pragma once

#include "engine/store/SettingsStore.h"
#include "workshop/save/SavedGame.h"

struct SaveFault {
    std::string key;
    std::string message;
};

// Brings the stored settings into the game. A value that is missing or blank leaves the game's own as it is,
// and so does one that cannot be read, which is noted as a fault and costs no other value.
class SaveReader {
public:
    SaveReader(const SavedGame& game, const SettingsStore& store) : game(game), store(store) {}

    // Gives the time at which the save was written.
    std::optional<DateTime> LoadMainPrefs();
    void LoadCampaignPrefs();

    const std::vector<SaveFault>& Faults() const { return faults; }

private:
    void LoadBalance(Currency& currency, std::string_view amountKey, std::string_view pendingKey);
    void LoadMoneyPrefs();
    void LoadOfflinePrefs();
    void LoadVehiclesPrefs();
    void LoadParts(VehicleModel& vehicle);
    void LoadBoostsPrefs();
    void LoadTimeWarpPrefs();
    void LoadWindowPrefs();
    void LoadStarterPackPrefs();
    void LoadCampaignProgressPref();
    void LoadCampaignTeamPrefs();

    // Hands over the key's text, unless that is blank.
    template <class Apply>
    void With(std::string_view key, Apply apply);
    template <class Target, class Parse>
    void Load(std::string_view key, Target& target, Parse parse);
    // For values that start from zero when nothing is stored.
    template <class Target, class Parse>
    void LoadOrClear(std::string_view key, Target& target, Parse parse);

    const SavedGame game;
    const SettingsStore& store;
    std::vector<SaveFault> faults;
};
