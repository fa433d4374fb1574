#pragma once

#include "vehicles/design/BasedItemFormulaVehiclePartGameDesign.h"

inline constexpr int PARTS_PER_VEHICLE = 22;

// What the part at one position has in common on all vehicles.
struct PartRecipe {
    struct Requirement {
        int partId;
        int stage;
    };

    std::unique_ptr<VehiclePartGameDesign> (*make)(const PartParameters&);
    int stagesCount;
    int productionFactor;
    int startFactor;
    Decimal endFactor;
    // The last part lists none: it needs all the others finished.
    std::initializer_list<Requirement> requirements;
    // Where the first vehicle asks for less.
    std::initializer_list<Requirement> firstVehicleRequirements;
};

extern const std::array<PartRecipe, PARTS_PER_VEHICLE> PART_RECIPES;
