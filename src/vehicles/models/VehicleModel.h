#pragma once

#include "engine/pictures/Picture.h"
#include "vehicles/design/VehicleGameDesign.h"
#include "vehicles/models/VehiclePartModel.h"

#include <span>

// The player's progress on one vehicle. Its design must outlive it.
class VehicleModel {
public:
    // Far beyond any player's reach. The costs and strengths of a level take time in proportion to it.
    static constexpr int MAX_CAMPAIGN_LEVEL = 5000;

    // Starts closed, with one unbuilt part for each part of the design.
    explicit VehicleModel(const VehicleGameDesign& design, Picture icon = {}, Picture camouflage = {});
    VehicleModel(const VehicleModel&) = delete;
    VehicleModel(VehicleModel&&) = default;

    // One flag for each entry of the part's requirements, in their order; a single true where it has none.
    std::vector<bool> PartMetRequirements(const VehiclePartModel& item) const;
    bool MeetsAllRequirements(const VehiclePartModel& item) const;
    // Per second, of all parts.
    BigNumber Production() const;

    const VehicleGameDesign& GameDesign;
    const ::VehicleType VehicleType;
    const Picture Icon;
    // Only the vehicles of an event have one.
    const Picture Camouflage;
    // In build order.
    std::vector<VehiclePartModel> Parts;

    bool IsOpen = false;
    int CampaignLevel = 0;
    BigNumber CampaignHealth;

private:
    bool IsMet(const PartRequirement& requirement) const;
};

// The mean progress of the parts, from 0 to exactly 1.
float CalculateVehicleProgress(std::span<const VehiclePartModel> parts);
float CalculateVehicleProgress(const VehicleModel& vehicle);
