/*
 * Measures a frame of the 3D workshop with the largest vehicle on the stage. A live game is
 * started, the vehicle's stages are set and it is loaded; then the camera goes around it, and the
 * median frame is given as the time of the whole turn. The finished and the growing vehicle take
 * the same path and differ only in the number of missing stages.
 */
#include "Budget.h"
#include "LiveGame.h"
#include "engine/loading/UILoadingPanel.h"
#include "vehicles/loading/VehicleDownloader.h"
#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/camera/NewCameraController.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

void ShowLargestVehicle(Player& player, int missingStages)
{
    VehicleModel& model = VehicleModelsManager::Instance()->VehicleModels().At(VehicleType::TIGER2);
    // With 1 missing, each part stands one stage short of its end; with 0 it is complete.
    for (VehiclePartModel& part : model.Parts)
        part.SetStage(part.StageCount() - missingStages);
    VehicleDownloader::Instance()->ChangeVehicle(model, [](VehicleMaterialController& vehicle) {
        vehicle.Materials().back()->UpdateProgressWithAnimation();
        UILoadingPanel::Instance()->HideAllLoading();
    });
    player.Wait(2s);
}

// Gives the median of the frames of one turn around the vehicle: the whole window, read back.
void TurnAroundVehicle(benchmark::State& state, int missingStages)
{
    MakeApplication();
    // Checked before LiveGame is made, so that no game is started just to be skipped.
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return state.SkipWithError("The 3D view needs a display; use xvfb-run.");
    LiveGame live;
    Player& player = *live.player;
    ShowLargestVehicle(player, missingStages);
    player.Screenshot();

    for (auto _ : state) {
        // 45 steps of 8 degrees make 360, so each iteration ends at the view it began with.
        std::vector<Budget::Seconds> frames(45);
        for (Budget::Seconds& frame : frames) {
            const auto start = Stopwatch::now();
            NewCameraController::Instance()->Orbit({8, 0});
            player.RunFrame();
            // Reading the picture back makes the time cover the drawing itself, and not just the
            // handing over of the work.
            benchmark::DoNotOptimize(live.game->engine.stage.Window().grabWindow());
            frame = Stopwatch::now() - start;
        }
        std::ranges::sort(frames);
        // Of 45 sorted frames, index 45 / 2 = 22 has 22 on either side. The benchmark library
        // heeds a time set here only in its manual mode.
        state.SetIterationTime(frames[frames.size() / 2].count());
    }
}

const auto FINISHED = Budget(
                          "Drawn workshop frame, largest vehicle",
                          [](benchmark::State& state) { TurnAroundVehicle(state, 0); }, 33ms)
                          .TimedByHand();
const auto GROWING = Budget(
                         "The same, with all 22 parts still growing",
                         [](benchmark::State& state) { TurnAroundVehicle(state, 1); }, 33ms)
                         .TimedByHand();

} // namespace
