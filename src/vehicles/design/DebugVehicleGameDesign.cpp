/*
 * Builds a vehicle with the usual 22 parts and their dependencies but flat numbers, taking the
 * part names from the Tiger II and the requirements from the shared recipes. Parts are added in id
 * order, because Require looks up parts that are already in the list.
 */
#include "vehicles/design/DebugVehicleGameDesign.h"

#include "vehicles/design/RosterVehicleGameDesign.h"

namespace {

// Also the length of the base cost table, so the table is exactly as long as each part needs.
constexpr int STAGES = 101;

// Kept for the program's run, since the prices are worked out from it when they are first read.
const std::vector<BigNumber>& BASE_COSTS()
{
    static const std::vector<BigNumber> costs(STAGES, BigNumber::ONE);
    return costs;
}

} // namespace

DebugVehicleGameDesign::DebugItemFormulaVehiclePartGameDesign::DebugItemFormulaVehiclePartGameDesign(
    const PartParameters& part)
    : BasedItemFormulaVehiclePartGameDesign(BASE_COSTS(), part)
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
                            .stagesCount = STAGES};
        // Keeps which parts are needed but lowers the stage to 1: part 3 asks for stage 1 of parts
        // 1 and 2, not for 500 and 250.
        for (const auto& requirement : PART_RECIPES[row].requirements)
            part.requirements.push_back(Require(requirement.partId, 1));
        // Parts holds the 21 earlier parts at this point, so the last one does not require itself.
        if (part.id == PARTS_PER_VEHICLE) {
            part.requirements = RequireAllFinished();
            part.requirementsText = "Allmax";
        }
        Parts.push_back(std::make_unique<DebugItemFormulaVehiclePartGameDesign>(part));
    }
}
