#include "workshop/screen/MainUI.h"

#include "engine/sound/AudioManager.h"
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
    progressText = "0%";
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
