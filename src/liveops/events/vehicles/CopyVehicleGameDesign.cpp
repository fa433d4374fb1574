/*
 * Builds the design of an event's vehicle by crossing two existing ones. The public constructor
 * looks both up by type and passes them to the private one, which pairs their parts by position
 * and makes a combined part from each pair.
 */
#include "liveops/events/vehicles/CopyVehicleGameDesign.h"

#include "vehicles/design/GameDesign.h"

CopyVehiclePartGameDesign::CopyVehiclePartGameDesign(const VehiclePartGameDesign& source,
                                                     const VehiclePartGameDesign& origin,
                                                     PartRequirements requirements,
                                                     std::optional<std::string> requirementsText)
    : VehiclePartGameDesign(origin.Id, origin.Name, source.Production, source.UpgradeCosts,
                            source.StagesCount, std::move(requirements), std::move(requirementsText),
                            source.BuildCosts)
{
}

CopyVehicleGameDesign::CopyVehicleGameDesign(::VehicleType copiedType, ::VehicleType actualType)
    : CopyVehicleGameDesign(*GameDesign::VEHICLES_BY_TYPE().at(copiedType),
                            *GameDesign::VEHICLES_BY_TYPE().at(actualType))
{
}

CopyVehicleGameDesign::CopyVehicleGameDesign(const VehicleGameDesign& copied, const VehicleGameDesign& actual)
    : VehicleGameDesign(actual.Name, actual.Country, actual.VehicleType, actual.Category)
{
    for (const auto& origin : actual.Parts) {
        // Parts grows by one each round, so its size is the index of the part being made: with two
        // done, the third origin meets the third source. The copied design needs at least as many
        // parts as the actual one, or at() throws.
        const VehiclePartGameDesign& source = *copied.Parts.at(Parts.size());
        PartRequirements requirements;
        // The source's requirements point to parts of the copied design, so each is made anew from
        // its id and stage.
        for (const PartRequirement& requirement : source.Requirements)
            requirements.push_back(Require(requirement.Part->Id, requirement.Stage));
        // Compares the owning pointers, so it is true for the last part alone, the one that gets a
        // fixed text for its requirements.
        const bool isLast = origin == actual.Parts.back();
        Parts.push_back(std::make_unique<CopyVehiclePartGameDesign>(
            source, *origin, std::move(requirements),
            isLast ? std::optional<std::string>("All max") : std::nullopt));
    }
}
