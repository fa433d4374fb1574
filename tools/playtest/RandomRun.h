#pragma once

#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <string>

// Aimless play through many runs of the game, each ended by a quit or a kill, with the clock moved between
// them. Besides what random play checks, a save and a load after a first change nothing that does not depend
// on the clock.
class RandomRun {
public:
    RandomRun(std::filesystem::path folder, Settings settings, const ManualClock& clock);

    // Throws std::runtime_error for the first fault.
    void Run(std::uint64_t frames, std::uint64_t seed);

private:
    struct Shared {
        ManualClock clock;
        std::atomic<std::uint64_t> frames;
    };

    void PlayOnce(std::uint64_t frames, std::uint64_t seed, bool endsInKill);
    void CheckSaveAndLoad(std::uint64_t seed);
    // Starts the game and quits it as soon as it has loaded, and answers what it stored.
    std::map<std::string, std::string> SaveAndLoad(std::uint64_t seed);

    std::filesystem::path folder;
    Settings settings;
    std::shared_ptr<Shared> shared;
};
