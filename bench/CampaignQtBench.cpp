#include "Budget.h"
#include "LiveGame.h"
#include "engine/store/Database.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace {

double ResidentMegabytes()
{
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * getpagesize()) / 1e6;
}

// Of all threads. In an hour squeezed into seconds, waiting for the disk to keep each second's save would
// take more of the wall's time than anything the game does.
Budget::Seconds ProcessorTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return Budget::Seconds(seconds(usage.ru_utime) + seconds(usage.ru_stime));
}

// The whole game, with nine vehicles in a level that they have already won, which saves in every frame.
struct CompletedLevel {
    CompletedLevel()
    {
        player.Tap(player.Find("OpenCampaign"));
        player.Wait(5s);
    }

    bool IsFighting() { return player.Find("UIBattle").isVisible() && LiveGame::IsLive(); }

    LiveGame live;
    ManualClock& clock = live.clock;
    Game& game = *live.game;
    Player& player = *live.player;
};

// Sees from a connection of its own whether the game has written to a database since the last look.
class Writes {
public:
    explicit Writes(const std::filesystem::path& file) : database(file) { Changed(); }

    bool Changed() { return std::exchange(version, Run("PRAGMA data_version")) != version; }
    std::string Run(std::string_view sql) { return database.Run(sql).at(0).at(0); }

private:
    Database database;
    std::string version;
};

void Frame(benchmark::State& state)
{
    CompletedLevel level;
    for (auto _ : state) {
        level.clock.Advance(Player::DEFAULT_FRAME_LENGTH);
        level.game.engine.RunFrame(Player::DEFAULT_FRAME_LENGTH);
    }
    if (!level.IsFighting())
        state.SkipWithError("No battle was running.");

    // Then some seconds more, looking after each frame. Coins that the team wins are worth saving at once.
    Writes settings(level.live.folder.path / SettingsStore::FILE_NAME);
    Writes cloud(level.live.folder.path / "cloud/cloud.db");
    constexpr TimeSpan LOOKED_AT = 10s;
    std::string coins;
    int settingsWrites = 0;
    int cloudWrites = 0;
    for (TimeSpan left = LOOKED_AT; left > TimeSpan::zero(); left -= level.player.frameLength) {
        level.player.RunFrame();
        const bool wroteSettings = settings.Changed();
        const bool wroteCloud = cloud.Changed();
        if (std::exchange(coins, settings.Run("SELECT value FROM settings WHERE key = 'COINS'")) == coins) {
            settingsWrites += wroteSettings;
            cloudWrites += wroteCloud;
        }
    }
    state.counters["settings writes a second"] = settingsWrites / TotalSeconds(LOOKED_AT);
    state.counters["cloud writes a second"] = cloudWrites / TotalSeconds(LOOKED_AT);
}

void Hour(benchmark::State& state)
{
    for (auto _ : state) {
        CompletedLevel level;
        level.player.frameLength = 250ms;
        // As in real play, and without the time that waiting for it would spend.
        level.player.waitsForBackground = false;
        const Budget::Seconds start = ProcessorTime();
        level.player.Wait(5min);
        const double settled = ResidentMegabytes();
        level.player.Wait(55min);
        level.player.waitsForBackground = true;
        level.player.RunFrame();
        state.counters["MB gained after five minutes"] = ResidentMegabytes() - settled;
        state.SetIterationTime((ProcessorTime() - start).count());
    }
}

const auto FRAME = Budget("Game code in a frame of a completed level", Frame, 1500us)
                       .AtMost("settings writes a second", 1)
                       .AtMost("cloud writes a second", 1);
// Simulated by frames of a quarter of a second. Its time is the processor's, for the frames and for the work
// that they leave to other threads, the saving and uploading once a second among them.
const auto HOUR = Budget("An hour of it, at four frames a second: processor", Hour, 14'400 * 1500us)
                      .AtMost("MB gained after five minutes", 1)
                      .TimedByHand()
                      .Repeated(3);

} // namespace
