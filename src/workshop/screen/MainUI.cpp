#include "workshop/screen/MainUI.h"

#include "engine/sound/AudioManager.h"
#include "vehicles/look/ProgressController.h"
#include "workshop/economy/CurrencyController.h"

void MainUI::GenerateUI(VehicleMaterialController&, Currency& currency)
{
    topBarUiCurrencyDisplay->SetCurrency(currency);
    OnCurrencyBound.Raise(&currency);
    productionDisplay->SetCurrency(currency);
    CurrencyController::GetCurrencyGenerator()->SetCurrency(currency);
}

void MainUI::UpdateUI()
{
    UpdateMainUI();
}

void MainUI::UpdateMainUI()
{
    progress = ProgressController::Progress();
    if (const int percent = static_cast<int>(progress * 100); shownPercent.Changed(percent))
        progressText = std::to_string(percent) + "%";
}

void MainUI::Open()
{
    isOpen = true;
    AudioManager::Instance()->PlayMusic("MainGameMusic");
}

void MainUI::Close()
{
    isOpen = false;
}

void MainUI::OnCreate()
{
    coinsDisplay->SetCurrency(CurrencyController::Instance()->Coins());
    UpdateUI();
}

void MainUI::OnFrame()
{
    if (isOpen)
        UpdateMainUI();
}
