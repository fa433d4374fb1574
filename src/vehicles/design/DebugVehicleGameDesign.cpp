#include "vehicles/design/DebugVehicleGameDesign.h"

#include "vehicles/design/RosterVehicleGameDesign.h"

DebugVehicleGameDesign::DebugItemFormulaVehiclePartGameDesign::DebugItemFormulaVehiclePartGameDesign(
    const PartParameters& part)
    : BasedItemFormulaVehiclePartGameDesign(std::vector(part.stagesCount, BigNumber::ONE), part)
{
}

DebugVehicleGameDesign::DebugVehicleGameDesign()
    : VehicleGameDesign("DEBUG", VehicleCountry::AXIS, ::VehicleType::DEBUG, VehicleCategory::HEAVY)
{
    for (int row = 0; row < PARTS_PER_VEHICLE; ++row) {
        PartParameters part{.id = row + 1,
                            .name = PartNamesOf(::VehicleType::TIGER2)[row],
                            .production = 1,
                            .startMultiplier = 1,
                            .endMultiplier = 1,
                            .upgradeCosts = CalcUpgradePrizes(1, row),
                            .stagesCount = 101};
        for (const auto& requirement : PART_RECIPES[row].requirements)
            part.requirements.push_back(Require(requirement.partId, 1));
        if (part.id == PARTS_PER_VEHICLE) {
            part.requirements = RequireAllFinished();
            part.requirementsText = "Allmax";
        }
        Parts.push_back(std::make_unique<DebugItemFormulaVehiclePartGameDesign>(part));
    }
}
