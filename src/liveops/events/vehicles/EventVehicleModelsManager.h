#pragma once

#include "engine/scene/Scene.h"
#include "liveops/events/EventData.h"
#include "liveops/events/vehicles/CopyVehicleGameDesign.h"
#include "vehicles/models/VehicleModelMap.h"

// Owns the vehicles of the current event, one for each step.
class EventVehicleModelsManager : public Component, public Single<EventVehicleModelsManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const EventData& event);

    // In the order of the steps.
    VehicleModelMap& VehicleModels() { return vehicleModels; }
    VehicleModel& VehicleOf(const EventProgress& step) { return vehicleModels.At(step.ActualTankType); }

    // Its vehicle is fully built and its prize not yet collected.
    bool IsPrizeOwed(const EventProgress& step);
    bool AreAllFinished() const;
    bool IsAnyBegun() const;

    static bool IsFinished(const VehicleModel& vehicle);
    static bool IsBegun(const VehicleModel& vehicle);

private:
    std::deque<CopyVehicleGameDesign> designs;
    VehicleModelMap vehicleModels;
};
