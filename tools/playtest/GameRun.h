#pragma once

#include "app/Game.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/UrlCatcher.h"

#include <QGuiApplication>

#include <mutex>

// The game from its start to its end, and the lines that need it running.
class GameRun {
public:
    GameRun(ManualClock& clock, std::uint64_t seed, const std::filesystem::path& dataFolder,
            Settings settings, bool takesPictures);

    void Start(TimeSpan frameLength);
    void Play(ScriptLine& line);
    void Quit();

    // Throws when Qt has warned of anything.
    void CheckForWarnings();

    // Until the game has run so many frames in all.
    void PlayFramesAtRandom(std::uint64_t frames, std::uint64_t seed);

    void SetFrameLength(TimeSpan length) { player.frameLength = length; }
    std::uint64_t FramesRun() const { return player.framesRun; }
    const SettingsStore& Store() const { return game.engine.store; }

private:
    void Tap(ScriptLine& line);
    void Expect(ScriptLine& line);
    void Await(ScriptLine& line);
    void NoteWarning(const Log::Line& line);

    std::mutex mutex;
    std::string warnings;
    std::size_t problemsLogged = 0;
    Log::Listener logListener{[this](const Log::Line& line) { NoteWarning(line); }};
    std::unique_ptr<QGuiApplication> application;
    UrlCatcher urls;
    Game game;
    Player player;
};

// Reads the rest of a line as "= TEXT", "!= TEXT" or "~ PATTERN" (matching the whole text) and throws unless
// the actual text fits.
void ExpectText(ScriptLine& line, const std::string& actual);
