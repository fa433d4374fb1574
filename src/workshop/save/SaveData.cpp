#include "workshop/save/SaveData.h"

#include "engine/Engine.h"

DateTime SaveData::FirstLaunchDate()
{
    return Now();
}

void SaveData::SavePlayerPref(std::string_view key, std::string_view value)
{
    Engine::Get().store.SetString(key, value);
}

void SaveData::TryLoadPrefs(std::function<void()> onFinished)
{
    prefsLoaded = true;
    OnLoaded.Raise();
    onFinished();
}

void SaveData::TryLoadCampaignPrefs() {}
void SaveData::ResetToDefaults() {}
void SaveData::Save() {}
void SaveData::DeleteOfflineProductionPrefs() {}
void SaveData::DeleteCampaignSave() {}
