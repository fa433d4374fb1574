#pragma once

#include "vehicles/look/VehicleMaterialController.h"

// How far the shown vehicle is built.
class ProgressController : public Component, public Single<ProgressController> {
    Q_OBJECT
    QML_ELEMENT

public:
    // Null while no vehicle is shown.
    static VehicleMaterialController* Vehicle() { return Scene::Find<VehicleMaterialController>(); }
    // From 0 to 1; 0 while no vehicle is shown.
    static float Progress();
    static float CalculateVehicleProgress(const VehicleMaterialController& vehicle);

    // Takes every part of every workshop vehicle back to nothing.
    static void ResetProgress();
};
