/*
 * Shows one vehicle in the inventory and passes the player's choices to the tab, which it shares
 * with the position grid.
 */
#include "campaign/team/UIVehicleSelectButton.h"

#include "campaign/root/CampaignController.h"
#include "campaign/team/UIVehicleSelectTab.h"

void UIVehicleSelectButton::Init(UIVehicleSelectTab& inventory, const VehicleModel& vehicle)
{
    // Both are kept as pointers, so the tab and the model must outlive the button's use of them.
    tab = &inventory;
    model = &vehicle;
    vehicleName = vehicle.GameDesign.Name;
    vehicleIcon = vehicle.Icon;
    UpdateVisuals();
}

void UIVehicleSelectButton::UpdateVisuals()
{
    // The stored level counts from 0: a stored 0 is shown as 1.
    shownLevel = model->CampaignLevel + 1;
    isDeployed = CampaignController::Team().GetVehiclePosition(Type()) >= 0;
    isSelecting = tab->vehiclePositionSelect->SelectedVehicle() == Type();
}

void UIVehicleSelectButton::ToggleDropDown()
{
    // While this vehicle waits for a cell, its menu stays as it is.
    if (!isSelecting)
        tab->ShowOptions(isDropDownOpen ? VehicleType::COMING_SOON : Type());
}

void UIVehicleSelectButton::AddToTeam()
{
    tab->SelectPositionFor(Type());
}

void UIVehicleSelectButton::CancelAddToTeam()
{
    tab->SelectPositionFor(VehicleType::COMING_SOON);
}

void UIVehicleSelectButton::RemoveFromTeam()
{
    tab->vehiclePositionSelect->RemoveVehicle(Type());
}

void UIVehicleSelectButton::OpenVehicleStats()
{
    tab->OnStatsRequested.Raise(Type());
}
