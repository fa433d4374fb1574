/*
 * Plays the game at random in one child process after another, all on the same folder, until the
 * frames asked for have been played. The clock and the frame count lie in memory that parent and
 * children share, so what a child adds outlives it, even after a SIGKILL. A run that quits is
 * followed by two more starts and quits, whose stored values are compared; a killed run skips
 * that. A failed child or a difference is thrown in the parent and ends the loop.
 */
#include "playtest/RandomRun.h"

#include "engine/chance/Chance.h"
#include "engine/store/Database.h"
#include "engine/store/SettingsStore.h"
#include "playtest/ForkedRun.h"
#include "playtest/GameRun.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <set>

namespace {

constexpr TimeSpan FRAME_LENGTH = 100ms;
constexpr std::uint64_t LONGEST_RUN = 40'000;
// Far more than a run takes under the sanitizers on a busy machine.
constexpr std::chrono::seconds HANG = std::chrono::minutes(20);

// What a save writes anew from the clock alone: times, and what was earned in the time since the last save.
const std::set<std::string, std::less<>> CLOCK_KEYS = {"TIME", "MONEY", "OFFLINE_MONEY_TIME"};

std::string Differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after)
{
    // Gathers keys from both sides, so that one which only appears or only vanishes is reported
    // too, as "(none) -> 5" or "5 -> (none)".
    std::set<std::string, std::less<>> keys;
    for (const auto* values : {&before, &after})
        for (const auto& [key, value] : *values)
            if (!CLOCK_KEYS.contains(key))
                keys.insert(key);
    std::string differences;
    for (const std::string& key : keys) {
        const auto was = before.find(key);
        const auto is = after.find(key);
        const std::string wasText = was == before.end() ? "(none)" : was->second;
        const std::string isText = is == after.end() ? "(none)" : is->second;
        if (wasText != isText)
            differences += fmt::format("\n    {}: {} -> {}", key, wasText, isText);
    }
    return differences;
}

} // namespace

RandomRun::RandomRun(std::filesystem::path folder, Settings settings, const ManualClock& clock)
    : folder(std::move(folder)), settings(std::move(settings)), shared(SharedBetweenProcesses<Shared>())
{
    shared->clock = clock;
}

void RandomRun::Run(std::uint64_t frames, std::uint64_t seed)
{
    const auto start = std::chrono::steady_clock::now();
    Chance chance(seed);
    int runs = 0;
    int kills = 0;
    int checks = 0;
    while (shared->frames < frames) {
        // Seed 7 gives 700000, 700001 and so on, so the number in an error message tells which run
        // failed.
        const std::uint64_t runSeed = seed * 100'000 + std::uint64_t(runs++);
        const auto length = std::uint64_t(chance.Range(1000, int(LONGEST_RUN)));
        const bool endsInKill = chance.Range(0, 3) == 0;
        // The last run is cut to what is left: with 50000 frames asked for, 45000 played and a
        // length of 20000, it gets 5000.
        PlayOnce(std::min(length, frames - shared->frames), runSeed, endsInKill);
        kills += endsInKill;
        if (!endsInKill) {
            CheckSaveAndLoad(runSeed);
            ++checks;
        }
        // Away for up to a day, or back by up to two hours.
        shared->clock.Advance(std::chrono::minutes(chance.Range(-120, 1440)));
    }
    fmt::print("{} frames in {} runs, {} of them killed, {} saves checked; {:.0f} s\n", shared->frames.load(),
               runs, kills, checks,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void RandomRun::PlayOnce(std::uint64_t frames, std::uint64_t seed, bool endsInKill)
{
    ForkedRun run([&] {
        GameRun game(shared->clock, seed, folder, settings, false);
        game.Start(FRAME_LENGTH);
        try {
            game.PlayFramesAtRandom(frames, seed % 1'000'000'000);
        } catch (const std::exception&) {
            shared->frames += game.FramesRun();
            throw;
        }
        // Has to come before the kill: SIGKILL ends the child at once, so neither Quit nor a
        // destructor runs after it.
        shared->frames += game.FramesRun();
        if (endsInKill)
            std::raise(SIGKILL);
        game.Quit();
        return true;
    });
    const int status = run.Wait(HANG);
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // A SIGKILL passes only in a run meant to end in one; anywhere else it counts as a failure,
    // like other nonzero statuses.
    if (status != 0 && !(endsInKill && wasKilled))
        throw std::runtime_error(fmt::format("run {} failed (wait status {})", seed, status));
}

void RandomRun::CheckSaveAndLoad(std::uint64_t seed)
{
    // The first save and load may still change what the run left, and that is not compared; only
    // the second has to reproduce the first.
    const std::map<std::string, std::string> first = SaveAndLoad(seed + 1);
    const std::map<std::string, std::string> second = SaveAndLoad(seed + 2);
    if (const std::string differences = Differences(first, second); !differences.empty())
        throw std::runtime_error(fmt::format(
            "after run {}, a second save and load changed what the first left:{}", seed, differences));
}

std::map<std::string, std::string> RandomRun::SaveAndLoad(std::uint64_t seed)
{
    ForkedRun run([&] {
        GameRun game(shared->clock, seed, folder, settings, false);
        game.Start(FRAME_LENGTH);
        game.Quit();
        shared->frames += game.FramesRun();
        return true;
    });
    if (const int status = run.Wait(HANG); status != 0)
        throw std::runtime_error(fmt::format("a start to check the save failed (wait status {})", status));
    std::map<std::string, std::string> stored;
    // Read only after the child has ended with status 0, so its Quit has returned.
    Database database(folder / SettingsStore::FILE_NAME);
    for (Database::Row& row : database.Run("SELECT key, value FROM settings"))
        stored[row.at(0)] = std::move(row.at(1));
    return stored;
}
