/*
 * Makes a design and a model for each step of the event, and tells how far the vehicles are built.
 * Init has to run before a step's vehicle can be looked up.
 */
#include "liveops/events/vehicles/EventVehicleModelsManager.h"

#include <algorithm>

void EventVehicleModelsManager::Init(const EventData& event)
{
    for (const EventProgress& step : event.ProgressSteps) {
        // The model is given a reference to this design. A deque keeps references to its elements
        // valid as it grows at the end, which a vector would not.
        const VehicleGameDesign& design = designs.emplace_back(step.CopiedTankType, step.ActualTankType);
        vehicleModels.Add(VehicleModel(design, step.TankIcon, event.TankCamouflage));
    }
}

bool EventVehicleModelsManager::IsPrizeOwed(const EventProgress& step)
{
    return !step.Prize.IsCollected && IsFinished(VehicleOf(step));
}

bool EventVehicleModelsManager::AreAllFinished() const
{
    return std::ranges::all_of(vehicleModels, IsFinished);
}

bool EventVehicleModelsManager::IsAnyBegun() const
{
    return std::ranges::any_of(vehicleModels, IsBegun);
}

// A vehicle without parts counts as finished, yet not as begun.
bool EventVehicleModelsManager::IsFinished(const VehicleModel& vehicle)
{
    return std::ranges::all_of(vehicle.Parts, &VehiclePartModel::IsFinished);
}

bool EventVehicleModelsManager::IsBegun(const VehicleModel& vehicle)
{
    return std::ranges::any_of(vehicle.Parts, [](const VehiclePartModel& part) { return part.Stage() > 0; });
}
