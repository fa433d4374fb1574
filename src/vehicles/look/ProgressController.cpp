/*
 * Reads the build progress of the shown vehicle, and resets progress in the workshop's models and
 * in the vehicle on show.
 */
#include "vehicles/look/ProgressController.h"

#include "vehicles/models/VehicleModelsManager.h"

float ProgressController::Progress()
{
    const VehicleMaterialController* vehicle = Vehicle();
    return vehicle ? CalculateVehicleProgress(*vehicle) : 0;
}

float ProgressController::CalculateVehicleProgress(const VehicleMaterialController& vehicle)
{
    // A vehicle has no model until it is bound, and counts as unbuilt until then.
    return vehicle.Model() ? ::CalculateVehicleProgress(*vehicle.Model()) : 0;
}

void ProgressController::ResetProgress()
{
    for (VehicleModel& model : VehicleModelsManager::Instance()->VehicleModels())
        std::ranges::for_each(model.Parts, &VehiclePartModel::ResetProgress);
    // The shown parts hold their own copy of the progress, so resetting the models does not reach
    // them.
    if (VehicleMaterialController* vehicle = Vehicle())
        vehicle->ResetProgress();
}
