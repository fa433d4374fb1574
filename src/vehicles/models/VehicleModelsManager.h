#pragma once

#include "engine/scene/Scene.h"
#include "vehicles/models/VehicleModelMap.h"

// Owns the player's ten workshop vehicles. A prestige or a loaded save changes them in place.
class VehicleModelsManager : public Component, public Single<VehicleModelsManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    // Built on first use, with only the first vehicle open.
    VehicleModelMap& VehicleModels();

    // Closes all but the first vehicle and takes away their campaign levels. The parts stay as they are.
    void ResetVehicles();

    static VehicleModel CreateVehicleModel(VehicleType type);
    static VehicleModel CreateVehicleModel(const VehicleGameDesign& design);

private:
    static VehicleModelMap InitVehicleModels();

    std::optional<VehicleModelMap> vehicleModels;
};
