#include "../tests/support/TemporaryFolder.h"
#include "Budget.h"
#include "MakeApplication.h"
#include "app/GameSettings.h"
#include "playtest/Player.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedGame.h"

namespace {

void BuildEverything(const SavedGame& game)
{
    for (VehicleModel& vehicle : game.vehicles) {
        vehicle.IsOpen = true;
        game.state.team.AddToTeam(vehicle.VehicleType);
        for (VehiclePartModel& part : vehicle.Parts) {
            part.SetStage(part.StageCount());
            part.SetUpgradeLevel(VehiclePartModel::MaxUpgradeLevel());
        }
    }
    game.CalculateCashProduction();
}

// The balance changes each time, so that every save reaches the disk.
void WholeSave(benchmark::State& state)
{
    MakeApplication();
    const TemporaryFolder folder;
    ManualClock clock;
    Game game({clock, 1, std::make_unique<DataFolder>(folder.path), DefaultSettings()});
    Player(game.engine, clock).WaitUntilLoaded();
    const SavedGame saved = SavedGame::Find();
    BuildEverything(saved);

    for (auto _ : state) {
        clock.Advance(1s);
        saved.cash.Add(saved.cash.BaseProduction);
        SaveData::Instance()->Save();
    }
}

const auto WHOLE_SAVE = Budget("A whole save, ten vehicles built", WholeSave, 500us);

} // namespace
