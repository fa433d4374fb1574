/*
 * Picks the supplying vehicle for each button by going through the models anew, so a level-up
 * shows only after UpdateActiveButtons has run again.
 */
#include "campaign/hud/UIUltimatePanel.h"

#include "vehicles/models/VehicleModelsManager.h"

namespace {

// Of the vehicles that have opened a kind, the last supplies it.
const VehicleGameDesign* FindSupplier(UltimateType type)
{
    const VehicleGameDesign* supplier = nullptr;
    for (const VehicleModel& model : VehicleModelsManager::Instance()->VehicleModels())
        if (model.GameDesign.UltimateType == type &&
            model.CampaignLevel >= VehicleGameDesign::UltimateOpenLevel)
            supplier = &model.GameDesign;
    // Null if no vehicle has opened the kind, which SetVehicle takes as having none.
    return supplier;
}

} // namespace

void UIUltimatePanel::UpdateActiveButtons()
{
    airstrikeButton->SetVehicle(FindSupplier(UltimateType::AIRSTRIKE));
    artilleryButton->SetVehicle(FindSupplier(UltimateType::ARTILLERY));
}
