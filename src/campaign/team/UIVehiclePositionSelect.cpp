/*
 * Lets the player place, swap and remove vehicles in the team's slots. A tap on a cell either
 * places the waiting vehicle or toggles the menu of the one already there. Changes go to the team
 * first, then the cells are redrawn, and placing or removing raises an event last, so listeners
 * find both up to date.
 */
#include "campaign/team/UIVehiclePositionSelect.h"

#include "campaign/root/CampaignController.h"

void UIVehiclePositionSelect::OnCreate()
{
    // Cells are added in slot order, so vehicleCells.at(slot) is the cell of that slot.
    for (int slot = 0; slot < CampaignTeam::TOTAL_TEAM_SLOTS; ++slot)
        vehicleCells.push_back(
            &Scene::Instantiate<UIVehicleSelectCell>(cellPrefab, cellsRoot, {{"slot", slot}}));
    Listen(vehicleDropdown->OnPositionFreed, &UIVehiclePositionSelect::RemoveVehicle);
}

void UIVehiclePositionSelect::SetSelectedVehicle(VehicleType type)
{
    selectedVehicle = type;
    // COMING_SOON stands for no vehicle, so selecting it cancels the wait.
    positionSelectEnabled = type != VehicleType::COMING_SOON;
}

void UIVehiclePositionSelect::OnPositionSelected(int slot)
{
    CampaignTeam& team = CampaignController::Team();
    const VehicleType occupant = team.VehicleAtPosition(slot);
    if (positionSelectEnabled) {
        // Copied first, because the next line resets selectedVehicle.
        const VehicleType newcomer = selectedVehicle;
        SetSelectedVehicle(VehicleType::COMING_SOON);
        // Does nothing for COMING_SOON. Otherwise OnPositionFreed for the old vehicle comes before
        // OnPositionFilled for the new one.
        RemoveVehicle(occupant);
        team.AddToTeamAtPosition(slot, newcomer);
        UpdateCells();
        OnPositionFilled.Raise(slot, newcomer);
    } else if (vehicleDropdown->isShown && vehicleDropdown->SelectedVehicleType() == occupant) {
        HideDropdownMenu();
    } else {
        ShowDropdownMenu(occupant);
    }
}

void UIVehiclePositionSelect::OnSimpleDragAndDropEvent(int sourceSlot, int destinationSlot)
{
    CampaignTeam& team = CampaignController::Team();
    // Read before the slot is overwritten. With A in slot 0 and B in slot 2, dragging 0 to 2
    // leaves A in 2 and B in 0. No event is raised, as no vehicle joins or leaves.
    const VehicleType displaced = team.VehicleAtPosition(destinationSlot);
    team.AddToTeamAtPosition(destinationSlot, team.VehicleAtPosition(sourceSlot));
    team.AddToTeamAtPosition(sourceSlot, displaced);
    UpdateCells();
}

void UIVehiclePositionSelect::RemoveVehicle(VehicleType type)
{
    const int slot = CampaignController::Team().GetVehiclePosition(type);
    // A negative slot means that the vehicle is not in the team.
    if (type == VehicleType::COMING_SOON || slot < 0)
        return;
    CampaignController::Team().EmptySpot(slot);
    UpdateCells();
    OnPositionFreed.Raise(slot, type);
}

void UIVehiclePositionSelect::ShowDropdownMenu(VehicleType type)
{
    const int slot = CampaignController::Team().GetVehiclePosition(type);
    if (type == VehicleType::COMING_SOON || slot < 0)
        return;
    vehicleDropdown->isLevelUpIndicatorVisible = vehicleCells.at(slot)->isLevelUpIndicatorVisible;
    vehicleDropdown->Show(CampaignController::Model(type), slot);
    OnDropdownShown.Raise();
}

void UIVehiclePositionSelect::UpdateLevelUpIndicators(VehicleType type, bool affordable)
{
    for (UIVehicleSelectCell* cell : vehicleCells)
        if (cell->CurrentVehicle() == type)
            cell->isLevelUpIndicatorVisible = affordable;
    if (vehicleDropdown->SelectedVehicleType() == type)
        vehicleDropdown->isLevelUpIndicatorVisible = affordable;
}

void UIVehiclePositionSelect::UpdateCells()
{
    // The menu may belong to a vehicle that has just moved or left.
    HideDropdownMenu();
    for (UIVehicleSelectCell* cell : vehicleCells)
        cell->UpdateVehicle();
}
