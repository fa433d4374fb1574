#include "Budget.h"
#include "LiveGame.h"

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

void Frame(benchmark::State& state)
{
    CompletedLevel level;
    for (auto _ : state) {
        level.clock.Advance(Player::DEFAULT_FRAME_LENGTH);
        level.game.engine.RunFrame(Player::DEFAULT_FRAME_LENGTH);
    }
    if (!level.IsFighting())
        state.SkipWithError("No battle was running.");
}

void Hour(benchmark::State& state)
{
    for (auto _ : state) {
        CompletedLevel level;
        level.player.frameLength = 250ms;
        const auto start = std::chrono::steady_clock::now();
        level.player.Wait(5min);
        const double settled = ResidentMegabytes();
        level.player.Wait(55min);
        state.counters["MB gained after five minutes"] = ResidentMegabytes() - settled;
        state.SetIterationTime(Budget::Seconds(std::chrono::steady_clock::now() - start).count());
    }
}

const auto FRAME = Budget("Game code in a frame of a completed level", Frame, 1500us);
const auto HOUR = Budget("An hour of it, at four frames a second", Hour, 14'400 * 1500us)
                      .AtMost("MB gained after five minutes", 1)
                      .TimedByHand();

} // namespace
