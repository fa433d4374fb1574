/*
 * Holds one progress entry per part of a design and answers questions across the parts: whether
 * requirements are met, what the vehicle produces, and how far it is built. Requirements name
 * parts of the design, so they are first traced to this vehicle's own entry and then compared by
 * stage.
 */
#include "vehicles/models/VehicleModel.h"

#include <algorithm>

VehicleModel::VehicleModel(const VehicleGameDesign& design, Picture icon, Picture camouflage)
    : GameDesign(design), VehicleType(design.VehicleType), Icon(std::move(icon)),
      Camouflage(std::move(camouflage))
{
    Parts.reserve(design.Parts.size());
    // Ids are counted from the position, so the first part gets 1, the second 2, whatever Id the
    // design's part carries.
    for (const auto& part : design.Parts)
        Parts.emplace_back(static_cast<int>(Parts.size()) + 1, *part);
}

std::vector<bool> VehicleModel::PartMetRequirements(const VehiclePartModel& item) const
{
    if (item.GameDesign.Requirements.empty())
        return {true};
    std::vector<bool> flags;
    for (const PartRequirement& requirement : item.GameDesign.Requirements)
        flags.push_back(IsMet(requirement));
    return flags;
}

bool VehicleModel::MeetsAllRequirements(const VehiclePartModel& item) const
{
    // A part without requirements passes, since all_of is true for an empty range.
    return std::ranges::all_of(item.GameDesign.Requirements,
                               [this](const auto& each) { return IsMet(each); });
}

BigNumber VehicleModel::Production() const
{
    BigNumber sum;
    for (const VehiclePartModel& part : Parts)
        sum += part.Production();
    return sum;
}

bool VehicleModel::IsMet(const PartRequirement& requirement) const
{
    // The design's address identifies the part, so an equal name or id in another vehicle does not
    // match.
    const auto part =
        std::ranges::find(Parts, requirement.Part, [](const auto& each) { return &each.GameDesign; });
    if (part == Parts.end())
        throw std::invalid_argument(requirement.Part->Name + " is a part of another vehicle.");
    // Reaching the stage exactly is enough: a requirement of 250 is met at 250 but not at 249.
    return part->Stage() >= requirement.Stage;
}

float CalculateVehicleProgress(std::span<const VehiclePartModel> parts)
{
    float sum = 0;
    for (const VehiclePartModel& part : parts)
        sum += part.Progress();
    // Each part weighs the same however many stages it has: 1, 0.5 and 0 give 0.5. Without parts
    // the division would be zero by zero, so that case gives 0.
    return parts.empty() ? 0 : sum / static_cast<float>(parts.size());
}

float CalculateVehicleProgress(const VehicleModel& vehicle)
{
    return CalculateVehicleProgress(vehicle.Parts);
}
