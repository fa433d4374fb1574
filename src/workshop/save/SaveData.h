#pragma once

#include "engine/scene/Scene.h"

#include <optional>

struct SaveFault;

// The local save: the whole state of the game, written to the stored settings about once a second, whenever a
// purchase asks for it, and when the game pauses or ends. Switching the component off stops the automatic
// saves only.
class SaveData : public Component, public Single<SaveData> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float SAVE_INTERVAL = 1;

    // Now, and stored as that, when no date is stored yet.
    static DateTime FirstLaunchDate();
    static void SavePlayerPref(std::string_view key, std::string_view value);

    // Loads all that is stored, the current event's state last. An unreadable save is copied aside and
    // deleted, and the game goes on with what could be read.
    void TryLoadPrefs(std::function<void()> onFinished);
    // For the campaign's root, when it is created.
    void TryLoadCampaignPrefs();
    // Puts everything that the save holds back to how a new player has it, in memory only. Nothing is saved
    // until the next load has finished.
    void ResetToDefaults();

    enum class Urgency {
        // A save that changes nothing but the time reaches the disk and the cloud once a second.
        ONCE_A_SECOND,
        // Before a pause or the end, which may come without notice.
        NOW,
    };

    // Does nothing before a load has finished.
    void Save(Urgency urgency = Urgency::ONCE_A_SECOND);

    // For a prestige.
    void DeleteOfflineProductionPrefs();
    void DeleteCampaignSave();

    bool IsLoaded() const { return prefsLoaded; }
    // The stored save could not be read in this run, so what is left of it must not replace the cloud's.
    bool WasUnreadable() const { return wasUnreadable; }
    // When the loaded save was written; nothing at a first launch.
    std::optional<DateTime> LastTimeOffline() const { return lastTimeOffline; }

    // Raised at the end of every load, before its callback.
    GenericGameEvent<> OnLoaded;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPaused(DateTime since);

    void FinishLoad(const std::vector<SaveFault>& faults);
    void DiscardUnreadableSave(const std::vector<SaveFault>& faults);
    bool IsFlushDue() const;

    std::optional<DateTime> lastTimeOffline;
    DateTime pausedSince;
    DateTime lastFlush;
    float timeToNextSave = SAVE_INTERVAL;
    bool prefsLoaded = false;
    bool wasUnreadable = false;
};
