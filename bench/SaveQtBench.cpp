#include "Budget.h"
#include "LiveGame.h"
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

// The balance changes each time, so that every save reaches the disk. Between saves, as between those of real
// play, the worker finishes writing the event's state and uploading.
void WholeSave(benchmark::State& state)
{
    LiveGame live;
    const SavedGame saved = SavedGame::Find();
    BuildEverything(saved);

    for (auto _ : state) {
        live.clock.Advance(1s);
        saved.cash.Add(saved.cash.BaseProduction);
        SaveData::Instance()->Save();
        state.PauseTiming();
        while (!live.game->engine.background.IsIdle())
            QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

const auto WHOLE_SAVE = Budget("A whole save, ten vehicles built", WholeSave, 500us);

} // namespace
