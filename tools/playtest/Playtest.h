#pragma once

#include "engine/settings/Settings.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "playtest/Script.h"

#include <cstdio>
#include <memory>

class GameRun;

// Plays a script. Each run of the game is a process of its own, so that it begins with nothing in memory and
// can really be killed; it plays the lines from its `start` up to its `quit` or `kill`.
class Playtest {
public:
    Playtest(const std::filesystem::path& file, std::filesystem::path dataFolder);

    // Names the first line that fails on the standard error.
    bool Play();

private:
    // What the runs of the game hand back to the script's own process.
    struct Progress {
        std::size_t nextLine = 0;
        ManualClock clock;
        TimeSpan frameLength;
        bool wasKilled = false;
    };

    void PlayBetweenRuns(ScriptLine& line);
    bool PlayRunInChildProcess();
    bool PlayRun();
    // The lines that mean the same whether the game runs or not. Says whether the line was one of them.
    bool PlayAnywhere(ScriptLine& line, GameRun* run);

    std::string Stored(const std::string& key, GameRun* run) const;
    std::string LogSoFar() const;
    std::string Expanded(std::string text) const;
    void Report(std::string_view reason) const;

    std::filesystem::path file;
    std::filesystem::path firstDataFolder;
    std::filesystem::path dataFolder;
    std::vector<ScriptLine> lines;
    Settings settings;
    std::uint64_t starts = 0;
    std::shared_ptr<Progress> progress;
    // The log of the latest run.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> log;
};
