/*
 * Times a workshop frame while the build shop offers its parts in MAX mode. The game is brought
 * into that state and checked before the loop, and its event and sign-in are checked again after
 * it, since a frame without them would be cheaper than a real one. The two budgets differ only in
 * the cash added per frame.
 */
#include "Budget.h"
#include "LiveGame.h"
#include "vehicles/look/ProgressController.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/screen/MainUI.h"

namespace {

// Every part is unlocked and unfinished, but for the last, which waits for all the others.
void OfferAllPartsInMaxMode()
{
    for (VehiclePartModel& part : ProgressController::Vehicle()->Model()->Parts)
        part.SetStage(part.StageCount() - 400);
    CurrencyController::Instance()->Cash().Amount = BigNumber("5B");
    MainUI::Instance()->UpdateUI();
    // RunFrames checks that this single click did lead to MAX.
    MainUI::Instance()->buildShop->OnChangeAmountButtonClick();
}

void RunFrames(benchmark::State& state, const BigNumber& incomePerFrame)
{
    LiveGame live;
    Player& player = *live.player;
    OfferAllPartsInMaxMode();
    player.Wait(2s);
    if (*MainUI::Instance()->buildShop->buyAmountText != "MAX" ||
        !player.Find("UIBuildItem[20]/buyButton").isVisible())
        return state.SkipWithError("The parts are not on offer in MAX mode.");

    Currency& cash = CurrencyController::Instance()->Cash();
    for (auto _ : state) {
        cash.Add(incomePerFrame);
        // The clock moves by the same length that the engine is given, so that the time of day and
        // the time of the frames stay in step.
        live.clock.Advance(player.frameLength);
        live.game->engine.RunFrame(player.frameLength);
    }
    if (!LiveGame::IsLive())
        state.SkipWithError("The event or the sign-in has ended.");
}

const auto IDLE = Budget(
    "Workshop frame, all items in MAX mode", [](benchmark::State& state) { RunFrames(state, 0); }, 300us);
const auto TAPPING = Budget(
    "The same, with cash changing every frame", [](benchmark::State& state) { RunFrames(state, 100'000); },
    300us);

} // namespace
