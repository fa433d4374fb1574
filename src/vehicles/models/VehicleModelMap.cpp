/*
 * Keeps vehicle models in a deque and finds them by a linear scan on their type. Add and At both
 * rest on Find, for the duplicate check and for the lookup.
 */
#include "vehicles/models/VehicleModelMap.h"

#include <fmt/format.h>

#include <algorithm>

VehicleModel& VehicleModelMap::Add(VehicleModel model)
{
    if (Find(model.VehicleType))
        throw std::invalid_argument(
            fmt::format("There is already a vehicle model for {}.", NameOf(model.VehicleType)));
    // Growing a deque at its back leaves references to its elements valid.
    return models.emplace_back(std::move(model));
}

VehicleModel* VehicleModelMap::Find(VehicleType type)
{
    const auto found = std::ranges::find(models, type, &VehicleModel::VehicleType);
    return found == models.end() ? nullptr : &*found;
}

VehicleModel& VehicleModelMap::At(VehicleType type)
{
    if (VehicleModel* model = Find(type))
        return *model;
    throw std::out_of_range(fmt::format("There is no vehicle model for {}.", NameOf(type)));
}
