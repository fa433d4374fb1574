#pragma once

#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"
#include "playtest/ForkedRun.h"

#include <array>
#include <atomic>
#include <filesystem>

class GameRun;

// Kills the game with SIGKILL at random moments, many of them in the middle of a download, a prestige, an
// event save or a cloud adoption. After each kill the settings must hold one whole save, and the next start
// must succeed without a fault in its log, which also finds an event state that cannot be read.
class KillSoak {
public:
    // Plays in folders of its own below the given one. The event save begins the players who are in an event.
    KillSoak(const std::filesystem::path& folder, Settings settings, std::filesystem::path eventSave);

    // Throws std::runtime_error for the first kill that the game did not come through whole.
    void Run(int kills, std::uint64_t seed);

private:
    enum Moment { AT_RANDOM, DOWNLOAD, PRESTIGE, EVENT_SAVE, CLOUD_ADOPTION, MOMENT_COUNT };

    // What the killed process and the driver both see.
    struct Shared {
        ManualClock clock;
        // The work that the kill is aimed at has begun, or is done.
        std::atomic<bool> begun;
        std::atomic<bool> done;
        std::atomic<std::int64_t> workMicroseconds;
    };

    void SetUpFolders();
    void Prepare(Moment moment);
    void KillOnce(Moment moment, std::uint64_t seed);
    bool PlayUntilKilled(Moment moment, std::uint64_t seed);
    void PlayMoment(Moment moment, GameRun& run, std::uint64_t seed);
    bool StartAfterKill(Moment moment, std::uint64_t seed);
    void CheckStoredSave(Moment moment, int prestigesBefore) const;
    std::size_t FilesSetAside() const;

    std::filesystem::path FolderOf(Moment moment) const;
    Settings SettingsOf(Moment moment) const;

    std::filesystem::path root;
    Settings settings;
    std::filesystem::path eventSave;
    std::shared_ptr<Shared> shared;
    // In microseconds: the longest that each aimed work has been seen to take, and the time after its
    // beginning within which the next kill comes.
    std::array<std::int64_t, MOMENT_COUNT> longestWork{};
    std::array<std::int64_t, MOMENT_COUNT> killWindow{};
    std::array<int, MOMENT_COUNT> kills{};
    int killedDuringWork = 0;
};
