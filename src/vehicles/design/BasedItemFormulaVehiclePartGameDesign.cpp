/*
 * Turns a part's parameters and a table of base costs into the price list that the base class is
 * built with, one price for each stage.
 */
#include "vehicles/design/BasedItemFormulaVehiclePartGameDesign.h"

#include <fmt/format.h>

namespace {

PriceList CalculateBuildCosts(std::span<const BigNumber> baseCosts, const PartParameters& part)
{
    if (std::ssize(baseCosts) < part.stagesCount)
        throw std::out_of_range(
            fmt::format("stagesCount, Part: {} has invalid stages count. Expected <= {} Actual = {}",
                        part.name, baseCosts.size(), part.stagesCount));

    // The divisor is the number of stages, so the last stage stays one step short of
    // endMultiplier: from 10 to 20 over 5 stages the multipliers are 10, 12, 14, 16 and 18.
    const BigNumber step = (part.endMultiplier - part.startMultiplier) / part.stagesCount;
    // The multiplier advances with each call, whatever the index, so the prices are right only if
    // asked for once each from index 0 up, as PriceList does.
    return {part.stagesCount, [baseCosts, step, multiplier = part.startMultiplier](int index) mutable {
                BigNumber price = baseCosts[index] * multiplier;
                multiplier += step;
                return price;
            }};
}

} // namespace

BasedItemFormulaVehiclePartGameDesign::BasedItemFormulaVehiclePartGameDesign(
    std::span<const BigNumber> baseCosts, const PartParameters& part)
    : VehiclePartGameDesign(part.id, part.name, part.production, part.upgradeCosts, part.stagesCount,
                            part.requirements, part.requirementsText, CalculateBuildCosts(baseCosts, part))
{
}
