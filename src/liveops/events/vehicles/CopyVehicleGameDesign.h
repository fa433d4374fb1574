#pragma once

#include "vehicles/design/VehicleGameDesign.h"

// A part with the numbers of the source, and the id and name of the origin.
class CopyVehiclePartGameDesign : public VehiclePartGameDesign {
public:
    CopyVehiclePartGameDesign(const VehiclePartGameDesign& source, const VehiclePartGameDesign& origin,
                              PartRequirements requirements, std::optional<std::string> requirementsText);
};

// An event's vehicle: it looks like the actual type, and costs and produces what the copied type does.
class CopyVehicleGameDesign : public VehicleGameDesign {
public:
    // Throws std::out_of_range for a type that has no design.
    CopyVehicleGameDesign(::VehicleType copiedType, ::VehicleType actualType);

private:
    CopyVehicleGameDesign(const VehicleGameDesign& copied, const VehicleGameDesign& actual);
};
