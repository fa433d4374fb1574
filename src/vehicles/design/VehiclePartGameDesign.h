#pragma once

#include "vehicles/design/PriceList.h"

#include <array>

class VehiclePartGameDesign;

// The stage that another part of the same vehicle must have reached.
struct PartRequirement {
    const VehiclePartGameDesign* Part;
    int Stage;
};
using PartRequirements = std::vector<PartRequirement>;

// The prices of a part's upgrades. A price of zero marks one that is granted for an advertisement.
using UpgradePrices = std::array<BigNumber, 6>;

// The fixed numbers of one part of one vehicle. Parts are told apart by their address.
class VehiclePartGameDesign {
public:
    // Without a requirements text, one is composed from the requirements.
    VehiclePartGameDesign(int id, std::string name, BigNumber production, UpgradePrices upgradeCosts,
                          int stagesCount, PartRequirements requirements,
                          std::optional<std::string> requirementsText, PriceList buildCosts);
    VehiclePartGameDesign(const VehiclePartGameDesign&) = delete;
    virtual ~VehiclePartGameDesign() = default;

    // "500 Transmission / 250 Engine"
    std::string ComposeRequirementsText() const;

    // From 1.
    const int Id;
    const std::string Name;
    const int StagesCount;
    // What each built stage adds per second.
    const BigNumber Production;
    const UpgradePrices UpgradeCosts;
    // Entry k is the price of stage k + 1.
    const PriceList BuildCosts;
    // Empty for a part that can be built from the start.
    const PartRequirements Requirements;
    const std::string RequirementsText;
};
