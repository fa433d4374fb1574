/*
 * Switches the garage between its pages. Each way in goes through OpenWindow, which freezes the
 * campaign and rebuilds the vehicle buttons if the garage was closed, then sets the toggles to
 * match the page. Close lets the campaign run again and resets the battle's vehicle spawns. The
 * vehicle tabs outlive a closing and go only in ResetUI.
 */
#include "campaign/garage/UIVehicleStats.h"

#include "campaign/root/CampaignController.h"
#include "engine/popup/UIPopup.h"
#include "vehicles/models/VehicleModelsManager.h"

void UIVehicleStats::OnCreate()
{
    coinsDisplay->SetCurrency(CampaignController::Coins());
    Listen(vehicleSelectTabButton->OnTabOpen, [this] { OpenVehicleSelect(); });
    Listen(tapToKillTabButton->OnTabOpen, &UIVehicleStats::OpenTapToKillStats);
    Listen(offlineEarningsTabButton->OnTabOpen, &UIVehicleStats::OpenOfflineEarningsStats);
    Listen(vehicleSelectTab->OnStatsRequested, &UIVehicleStats::OpenVehicleStats);
}

void UIVehicleStats::OnFrame()
{
    if (!isOpen || page != Page::INVENTORY)
        return;
    for (const auto& [type, tab] : tabs)
        vehicleSelectTab->UpdateLevelUpIndicators(type, tab->IsLevelUpAffordable());
}

void UIVehicleStats::OpenVehicleSelect()
{
    OpenWindow(Page::INVENTORY);
    headerText = "INVENTORY";
    // Brings the indicators up to date at once instead of a frame later.
    OnFrame();
}

void UIVehicleStats::OpenVehicleSelect(VehicleType type)
{
    OpenVehicleSelect();
    // Comes after the page is opened, because OpenWindow resets the selection.
    vehicleSelectTab->vehiclePositionSelect->ShowDropdownMenu(type);
}

void UIVehicleStats::OpenTapToKillStats()
{
    OpenWindow(Page::TAP_UPGRADE);
    headerText = "TAP UPGRADE";
}

void UIVehicleStats::OpenOfflineEarningsStats()
{
    OpenWindow(Page::OFFLINE_UPGRADE);
    headerText = "OFFLINE UPGRADE";
}

void UIVehicleStats::OpenVehicleStats(VehicleType type)
{
    OpenWindow(Page::VEHICLE);
    if (const auto tab = tabs.find(type); tab != tabs.end())
        tab->second->setVisible(true);
    for (UIVehicleTabButton* button : tabButtons) {
        // Set without notifying: OnTabOpen leads back into this method.
        button->toggle->SetStateWithoutNotify(button->vehicleType == type);
        if (button->vehicleType == type)
            Q_EMIT vehicleTabOpened(button);
    }
}

void UIVehicleStats::OpenWindow(Page newPage)
{
    // Hides the tabs for every page; OpenVehicleStats shows its own again afterwards.
    for (const auto& [type, tab] : tabs)
        tab->setVisible(false);
    // Runs only on the way in from the battle. Changing pages keeps the buttons, so a vehicle that
    // opens meanwhile gets its button at the next opening.
    if (!isOpen) {
        CampaignController::Instance()->SetComponentEnabled(false);
        vehicleSelectTab->GenerateVehicleButtons();
        GenerateVehicleTabs();
    }
    vehicleSelectTab->ResetSelection();
    // For a vehicle's page all three toggles go off.
    vehicleSelectTabButton->SetStateWithoutNotify(newPage == Page::INVENTORY);
    tapToKillTabButton->SetStateWithoutNotify(newPage == Page::TAP_UPGRADE);
    offlineEarningsTabButton->SetStateWithoutNotify(newPage == Page::OFFLINE_UPGRADE);
    page = newPage;
    isOpen = true;
}

void UIVehicleStats::GenerateVehicleTabs()
{
    // The list is emptied before the buttons are destroyed, so it never holds a dead one while
    // they are replaced.
    for (UIVehicleTabButton* button : std::exchange(tabButtons, {}))
        Scene::Destroy(button);

    for (VehicleModel& model : VehicleModelsManager::Instance()->VehicleModels()) {
        const VehicleType type = model.VehicleType;
        const PlayerVehicleTemplate* prefab = CampaignController::Instance()->Data().FindPlayerVehicle(type);
        if (!model.IsOpen || !prefab)
            continue;
        // The buttons are made anew at each opening, but a tab is made once and keeps the model
        // and template it was given.
        if (!tabs.contains(type)) {
            tabs[type] = &Scene::Instantiate<UIVehicleStatsTab>(tabPrefab, tabsRoot, {{"visible", false}});
            tabs[type]->Init(*prefab, model, *ultimatePanel);
        }
        auto& button = Scene::Instantiate<UIVehicleTabButton>(vehicleTabButtonPrefab, tabButtonsRoot);
        button.name = model.GameDesign.Name;
        button.vehicleType = type;
        Listen(button.toggle->OnTabOpen, [this, type] { OpenVehicleStats(type); });
        tabButtons.push_back(&button);
    }
}

void UIVehicleStats::Close(bool force)
{
    // The refusal leaves the garage open and the battle frozen.
    if (!force && CampaignController::Team().FilledSpots().empty())
        return UIPopup::Instance()->Show(
            "You must have at least one tank on the grid to continue, Commander.");
    isOpen = false;
    vehicleSelectTab->ResetSelection();

    CampaignController& campaign = *CampaignController::Instance();
    campaign.SetComponentEnabled(true);
    if (LevelController* battle = campaign.GetCurrentLevelController())
        battle->ResetPlayerVehicleSpawns();
}

void UIVehicleStats::ResetUI()
{
    // Expects a closed garage: new tabs are made only when it opens from closed, so an open one
    // would be left without them.
    for (const auto& [type, tab] : std::exchange(tabs, {}))
        Scene::Destroy(tab);
    ultimatePanel->UpdateActiveButtons();
}
