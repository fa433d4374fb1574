#pragma once

#include "vehicles/design/BasedItemFormulaVehiclePartGameDesign.h"
#include "vehicles/design/VehicleGameDesign.h"

// A vehicle of the usual shape whose every stage costs 1 and produces 1. The player never owns it.
class DebugVehicleGameDesign : public VehicleGameDesign {
public:
    struct DebugItemFormulaVehiclePartGameDesign : BasedItemFormulaVehiclePartGameDesign {
        explicit DebugItemFormulaVehiclePartGameDesign(const PartParameters& part);
    };

    DebugVehicleGameDesign();
};
