#pragma once

#include "vehicles/design/VehiclePartGameDesign.h"

#include <span>

// What a vehicle decides about one of its parts.
struct PartParameters {
    int id;
    std::string name;
    BigNumber production;
    BigNumber startMultiplier;
    BigNumber endMultiplier;
    UpgradePrices upgradeCosts;
    int stagesCount;
    PartRequirements requirements;
    std::optional<std::string> requirementsText;
};

// A part whose prices are a table of base costs times a multiplier that moves, stage by stage, from a start
// value toward an end value.
class BasedItemFormulaVehiclePartGameDesign : public VehiclePartGameDesign {
public:
    // Throws std::out_of_range when the table is shorter than the part. The table must last as long as the
    // part, whose prices are worked out from it when they are first read.
    BasedItemFormulaVehiclePartGameDesign(std::span<const BigNumber> baseCosts, const PartParameters& part);
};
