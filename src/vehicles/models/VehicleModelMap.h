#pragma once

#include "vehicles/models/VehicleModel.h"

#include <deque>

// Vehicle models by type. It is walked in the order in which they were added, and a model never moves.
class VehicleModelMap {
public:
    // Throws std::invalid_argument for a type that it already holds.
    VehicleModel& Add(VehicleModel model);

    // Null for a type that it does not hold.
    VehicleModel* Find(VehicleType type);
    // Throws std::out_of_range for a type that it does not hold.
    VehicleModel& At(VehicleType type);

    auto begin() { return models.begin(); }
    auto end() { return models.end(); }
    auto begin() const { return models.begin(); }
    auto end() const { return models.end(); }
    std::size_t size() const { return models.size(); }

private:
    std::deque<VehicleModel> models;
};
