#include "../tests/support/TemporaryFolder.h"
#include "Budget.h"
#include "MakeApplication.h"
#include "app/GameSettings.h"
#include "playtest/Player.h"
#include "workshop/save/SaveKeys.h"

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

std::unique_ptr<DataFolder> VeteransFolder(const std::filesystem::path& path)
{
    using namespace SaveKeys;
    SettingsStore store(path);
    store.SetInt(TUTORIAL_STEP, 4);
    store.SetInt(CAMPAIGN_TUTORIAL, 8);
    // A sale in the far future keeps the offers away.
    store.SetString(STARTER_PACK, "False;700000000000000000");
    store.SetInt(CAMPAIGN_PROGRESS, 30);
    store.SetInt(CAMPAIGN_SELECTED_LEVEL, 25);
    store.SetString(OPEN_VEHICLES, "1,2,3,4,5,6,7,8,9");
    store.SetString(GetVehicleBuildPartsKey(VehicleType::PANZER1), "1000,2000,500");
    store.SetString(GetVehicleUpgradesKey(VehicleType::PANZER1), "0,0,0");
    store.Flush();
    return std::make_unique<DataFolder>(path);
}

// The whole game, with nine vehicles in a level that they have already won, which saves in every frame.
struct CompletedLevel {
    CompletedLevel()
    {
        player.WaitUntilLoaded();
        player.Tap(player.Find("UIVehicleSelect/closeButton"));
        player.Tap(player.Find("OpenCampaign"));
        player.Wait(5s);
    }

    bool IsFighting() { return player.Find("UIBattle").isVisible(); }

    TemporaryFolder folder;
    ManualClock clock;
    Game game{{clock, 1, VeteransFolder(folder.path), DefaultSettings()}};
    Player player{game.engine, clock};
};

void Frame(benchmark::State& state)
{
    MakeApplication();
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
    MakeApplication();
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
