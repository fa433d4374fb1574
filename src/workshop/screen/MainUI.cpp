/*
 * Binds the workshop screen to a vehicle and a currency and keeps its progress figure current.
 * After GenerateUI has bound them, OnFrame refreshes only the progress, and only while the screen
 * is open; the shops wait for a call to UpdateUI.
 */
#include "workshop/screen/MainUI.h"

#include "engine/sound/AudioManager.h"
#include "vehicles/look/ProgressController.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/links/ConsentLink.h"

void MainUI::GenerateUI(VehicleMaterialController& shownVehicle, Currency& currency)
{
    topBarUiCurrencyDisplay->SetCurrency(currency);
    buildShop->GenerateButtons(shownVehicle, currency);
    upgradeShop->GenerateButtons(shownVehicle, currency);
    OnCurrencyBound.Raise(&currency);
    productionDisplay->SetCurrency(currency);
    CurrencyController::GetCurrencyGenerator()->SetCurrency(currency);
}

void MainUI::UpdateUI()
{
    UpdateMainUI();
    buildShop->UpdateItems();
    upgradeShop->UpdateItems();
}

void MainUI::UpdateMainUI()
{
    progress = ProgressController::Progress();
    // The cast cuts the fraction off, so 0.999 shows as 99% and 100% needs full progress. The text
    // is rebuilt only when the whole percent changes.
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

void MainUI::OpenOfflineEarningsWindow(const std::vector<Currency*>& currencies)
{
    offlineEarningsUI->OpenOfflineEarningsWindow(currencies);
}

void MainUI::ShowConsentFlow()
{
    Scene::Use<ConsentLink>().Show();
}

void MainUI::OnCreate()
{
    offlineEarningsUI->Init();
    // Bound once here, since the coins do not depend on the currency given to GenerateUI.
    coinsDisplay->SetCurrency(CurrencyController::Instance()->Coins());
    UpdateUI();
}

void MainUI::OnFrame()
{
    if (isOpen)
        UpdateMainUI();
}
