/*
 * Turns what the team holds at this slot into the cell's state, where COMING_SOON stands for an
 * empty slot.
 */
#include "campaign/team/UIVehicleSelectCell.h"

#include "campaign/root/CampaignController.h"

VehicleType UIVehicleSelectCell::CurrentVehicle() const
{
    return CampaignController::Team().VehicleAtPosition(slot);
}

void UIVehicleSelectCell::UpdateVehicle()
{
    isFilled = CurrentVehicle() != VehicleType::COMING_SOON;
    vehicleIcon = isFilled ? CampaignController::Model(CurrentVehicle()).Icon : "";
    // Cleared by each update, so the indicator has to be set again afterwards.
    isLevelUpIndicatorVisible = false;
}
