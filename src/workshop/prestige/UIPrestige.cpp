/*
 * Works out what a prestige would add and, on confirmation, resets the progress in return for it.
 * UpdatePrestige adds the worth of finished parts and campaign progress to the present multipliers
 * and keeps the sums in nextProductionPrestige and nextCampaignPrestige. OnConfirmButtonClick
 * grants these kept sums, because ResetProgress has by then cleared what they were counted from.
 * So UpdatePrestige has to run before a confirmation, as it does on each load and each opening of
 * the window.
 */
#include "workshop/prestige/UIPrestige.h"

#include "core/analytics/AnalyticsEvents.h"
#include "vehicles/look/ProgressController.h"
#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/choice/UIVehicleSelect.h"
#include "workshop/links/CampaignEntryLink.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedGame.h"
#include "workshop/screen/MainUI.h"

#include <algorithm>

namespace {

std::string MultiplierText(const Decimal& multiplier)
{
    return "x" + multiplier.ToString();
}

void ResetProgress(const SavedGame& game)
{
    ProgressController::ResetProgress();
    VehicleModelsManager::Instance()->ResetVehicles();
    game.CalculateCashProduction();
    Scene::Use<CampaignEntryLink>().ResetCampaignOpen();
    game.state.ResetCampaign();

    // The count and the boost itself are held apart, so both have to be cleared.
    game.cash.FreeBoost().Count = 0;
    game.cash.BoostController.RemoveBoost(game.cash.FreeBoost().Id);
    game.currencies.ResetDefaultCurrencies();
}

} // namespace

// Counts finished parts over all vehicles, whether or not a vehicle is complete: 7 finished parts
// give 7 * 0.03 = 0.21.
Decimal UIPrestige::CalculateAddedProductionPrestige()
{
    std::ptrdiff_t finishedParts = 0;
    for (const VehicleModel& vehicle : VehicleModelsManager::Instance()->VehicleModels())
        finishedParts += std::ranges::count_if(vehicle.Parts, &VehiclePartModel::IsFinished);
    return PRODUCTION_PRESTIGE_GROWTH_RATE * finishedParts;
}

Decimal UIPrestige::CalculateAddedCampaignPrestige()
{
    // Progress is worth nothing until the campaign is open. Once it is, a progress of 4 gives 4 *
    // 0.05 = 0.20.
    if (!Scene::Use<CampaignEntryLink>().IsCampaignOpen())
        return 0.00_dec;
    return CAMPAIGN_PRESTIGE_GROWTH_RATE * SavedState::Instance()->CampaignProgress();
}

void UIPrestige::OnCreate()
{
    productionPrestigeGrowthRule =
        "Each completed item increases prestige by " + PRODUCTION_PRESTIGE_GROWTH_RATE.ToString();
    campaignPrestigeGrowthRule =
        "Each completed level increases prestige by " + CAMPAIGN_PRESTIGE_GROWTH_RATE.ToString();
    Listen(SaveData::Instance()->OnLoaded, &UIPrestige::Init);
}

// Completed levels alone do not allow a prestige.
void UIPrestige::OnFrame()
{
    if (isOpen)
        canApply = CalculateAddedProductionPrestige() > 0;
}

void UIPrestige::Init()
{
    UpdatePrestige();
    CloseAllWindows();
}

void UIPrestige::UpdatePrestige()
{
    const Decimal& production = CurrencyController::Instance()->Cash().Prestige;
    const Decimal& campaign = CurrencyController::Instance()->Coins().Prestige;
    // The gain is added and not multiplied: a multiplier of 1.5 with 10 finished parts offers 1.5
    // + 0.3 = 1.8.
    nextProductionPrestige = production + CalculateAddedProductionPrestige();
    nextCampaignPrestige = campaign + CalculateAddedCampaignPrestige();

    prestigeTimesText = std::to_string(SavedState::Instance()->prestige.prestigeTimes);
    currentProductionPrestigeText = MultiplierText(production);
    nextProductionPrestigeText = MultiplierText(nextProductionPrestige);
    currentCampaignPrestigeText = MultiplierText(campaign);
    nextCampaignPrestigeText = MultiplierText(nextCampaignPrestige);
    canApply = nextProductionPrestige > production || nextCampaignPrestige > campaign;
}

void UIPrestige::OpenPrestigeWindow()
{
    isOpen = true;
    UpdatePrestige();
}

void UIPrestige::CloseAllWindows()
{
    ClosePrestigeWindow();
    CloseConfirmationWindow();
}

void UIPrestige::OnConfirmButtonClick()
{
    const SavedGame game = SavedGame::Find();
    ++game.state.prestige.prestigeTimes;
    AnalyticsEvents::prestige.Raise();

    ResetProgress(game);
    // Set after the reset, so that nothing in it can overwrite the new multipliers, and before
    // UpdatePrestige, so that the texts start from them.
    game.cash.Prestige = nextProductionPrestige;
    game.coins.Prestige = nextCampaignPrestige;
    UpdatePrestige();
    MainUI::Instance()->UpdateUI();

    SaveData& save = *SaveData::Instance();
    // Deleted before saving, or the values just written under these keys would be lost again.
    save.DeleteCampaignSave();
    save.DeleteOfflineProductionPrefs();
    save.Save();

    CloseAllWindows();
    UIVehicleSelect::Instance()->OnVehicleSelect(game.vehicles.At(VehicleType::PANZER1));
}
