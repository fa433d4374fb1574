#include "Budget.h"
#include "MakeApplication.h"
#include "app/GameSettings.h"
#include "playtest/Player.h"
#include "vehicles/look/ProgressController.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/screen/MainUI.h"

#include <QTemporaryDir>

namespace {

// Every part is unlocked and unfinished, but for the last, which waits for all the others.
void OfferAllPartsInMaxMode()
{
    for (VehiclePartModel& part : ProgressController::Vehicle()->Model()->Parts)
        part.SetStage(part.StageCount() - 400);
    CurrencyController::Instance()->Cash().Amount = BigNumber("5B");
    MainUI::Instance()->UpdateUI();
    MainUI::Instance()->buildShop->OnChangeAmountButtonClick();
}

void RunFrames(benchmark::State& state, const BigNumber& incomePerFrame)
{
    MakeApplication();
    const QTemporaryDir folder;
    ManualClock clock;
    Game game({clock, 1, std::make_unique<DataFolder>(folder.path().toStdString()), DefaultSettings()});
    Player player(game.engine, clock);
    player.WaitUntilLoaded();
    OfferAllPartsInMaxMode();
    player.Wait(2s);
    if (*MainUI::Instance()->buildShop->buyAmountText != "MAX" ||
        !player.Find("UIBuildItem[20]/buyButton").isVisible())
        return state.SkipWithError("The parts are not on offer in MAX mode.");

    Currency& cash = CurrencyController::Instance()->Cash();
    for (auto _ : state) {
        cash.Add(incomePerFrame);
        clock.Advance(player.frameLength);
        game.engine.RunFrame(player.frameLength);
    }
}

const auto IDLE = Budget(
    "Workshop frame, all items in MAX mode", [](benchmark::State& state) { RunFrames(state, 0); }, 300us);
const auto TAPPING = Budget(
    "The same, with cash changing every frame", [](benchmark::State& state) { RunFrames(state, 100'000); },
    300us);

} // namespace
