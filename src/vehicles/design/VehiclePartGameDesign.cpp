/*
 * Fixes a part's numbers at construction and, when the caller gives no requirements text, builds
 * one from the requirements.
 */
#include "vehicles/design/VehiclePartGameDesign.h"

#include <fmt/format.h>

// Members are initialised in the order the class declares them. Requirements must stay declared
// ahead of RequirementsText, because composing the text reads it.
VehiclePartGameDesign::VehiclePartGameDesign(int id, std::string name, BigNumber production,
                                             UpgradePrices upgradeCosts, int stagesCount,
                                             PartRequirements requirements,
                                             std::optional<std::string> requirementsText,
                                             PriceList buildCosts)
    : Id(id), Name(std::move(name)), StagesCount(stagesCount), Production(std::move(production)),
      UpgradeCosts(std::move(upgradeCosts)), BuildCosts(std::move(buildCosts)),
      Requirements(std::move(requirements)),
      RequirementsText(requirementsText ? *std::move(requirementsText) : ComposeRequirementsText())
{
}

std::string VehiclePartGameDesign::ComposeRequirementsText() const
{
    std::string text;
    // The separator goes in only once the text holds something, so no requirements give an empty
    // text.
    for (const auto& [part, stage] : Requirements)
        text += fmt::format("{}{} {}", text.empty() ? "" : " / ", stage, part->Name);
    return text;
}
