#pragma once

#include "vehicles/look/VehicleMaterialController.h"
#include "workshop/environment/Footprint.h"
#include "workshop/environment/PropBuilder.h"

// What holds up an unfinished vehicle: trestles under its belly, and jacks under parts that would float.
class Scaffold {
public:
    // The vehicle must outlive it.
    Scaffold(const VehicleMaterialController& vehicle, const FloorGrid& grid);

    // The floor that the vehicle covers as far as it is built.
    std::vector<Footprint::Cell> BuiltCells() const;
    // Adds nothing for a finished vehicle.
    void AddSupports(PropBuilder& build) const;

private:
    struct Part {
        const VehicleMaterial* material;
        Footprint footprint;
        std::vector<Footprint::Cell> jacks;
    };

    void AddTrestles(PropBuilder& build) const;

    std::vector<Part> parts;
    // Around the inner parts, from the underside of the hull up.
    Box belly;
};
