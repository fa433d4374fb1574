/*
 * Keeps the inventory's buttons and the team's grid in step. The grid's events arrive through the
 * listeners set up in OnCreate, and a selection goes the other way, to the grid first and then to
 * the buttons through UpdateButtons. Opening a vehicle's options closes the grid's menu, and the
 * grid's menu closes the options.
 */
#include "campaign/team/UIVehicleSelectTab.h"

#include "vehicles/models/VehicleModelsManager.h"

void UIVehicleSelectTab::OnCreate()
{
    UIVehiclePositionSelect& grid = *vehiclePositionSelect;
    Listen(grid.OnDropdownShown, &UIVehicleSelectTab::HideDropdownMenu);
    Listen(grid.vehicleDropdown->OnStatsRequested,
           [this](VehicleType type) { OnStatsRequested.Raise(type); });
    // A vehicle that leaves the team gets its options opened at once in the inventory.
    Listen(grid.OnPositionFreed, [this](int, VehicleType type) {
        UpdateButtons();
        ShowOptions(type);
    });
    // Closes the options of the placed vehicle only; another button keeps its state.
    Listen(grid.OnPositionFilled, [this](int, VehicleType type) {
        UpdateButtons();
        for (UIVehicleSelectButton* button : vehicleButtons)
            if (button->Type() == type)
                button->isDropDownOpen = false;
    });
}

void UIVehicleSelectTab::GenerateVehicleButtons()
{
    // The list is emptied before the old buttons are destroyed, so it never holds a button that is
    // gone, and a repeated call starts afresh.
    for (UIVehicleSelectButton* button : std::exchange(vehicleButtons, {}))
        Scene::Destroy(button);

    // The latest vehicle comes first.
    VehicleModelMap& models = VehicleModelsManager::Instance()->VehicleModels();
    // Steps back before each read, because end() itself must not be read. With models 1, 2 and 3,
    // of which 2 is not open, the buttons come out as 3, 1.
    for (auto model = models.end(); model != models.begin();)
        if ((--model)->IsOpen)
            vehicleButtons
                .emplace_back(
                    &Scene::Instantiate<UIVehicleSelectButton>(vehicleButtonPrefab, vehicleButtonsRoot))
                ->Init(*this, *model);
}

void UIVehicleSelectTab::ResetSelection()
{
    SelectPositionFor(VehicleType::COMING_SOON);
    ShowOptions(VehicleType::COMING_SOON);
}

void UIVehicleSelectTab::UpdateLevelUpIndicators(VehicleType type, bool affordable)
{
    for (UIVehicleSelectButton* button : vehicleButtons)
        if (button->Type() == type)
            button->isLevelUpIndicatorVisible = affordable;
    vehiclePositionSelect->UpdateLevelUpIndicators(type, affordable);
}

void UIVehicleSelectTab::SelectPositionFor(VehicleType type)
{
    vehiclePositionSelect->SetSelectedVehicle(type);
    UpdateButtons();
}

void UIVehicleSelectTab::ShowOptions(VehicleType type)
{
    vehiclePositionSelect->HideDropdownMenu();
    for (UIVehicleSelectButton* button : vehicleButtons)
        button->isDropDownOpen = button->Type() == type;
}

void UIVehicleSelectTab::HideDropdownMenu()
{
    for (UIVehicleSelectButton* button : vehicleButtons)
        button->isDropDownOpen = false;
}

void UIVehicleSelectTab::UpdateButtons()
{
    for (UIVehicleSelectButton* button : vehicleButtons)
        button->UpdateVisuals();
}
