/*
 * Ties each numbered price curve to a part class of its own, which passes the curve's base costs
 * on to the formula that applies the multipliers.
 */
#pragma once

#include "vehicles/design/BasedItemFormulaVehiclePartGameDesign.h"

// The base cost of every stage on one of the ten price curves, which are numbered from 1.
std::vector<BigNumber> CalculateItemBuildCosts(int curve);

// Each curve is its own class with its own table, so all parts on a curve share one copy. The
// table needs an entry for every stage of the longest part that uses it, or the base constructor
// throws.
template <int CURVE>
class ItemFormulaVehiclePartGameDesign : public BasedItemFormulaVehiclePartGameDesign {
public:
    explicit ItemFormulaVehiclePartGameDesign(const PartParameters& part)
        : BasedItemFormulaVehiclePartGameDesign(BASE_COSTS(), part)
    {
    }

    static const std::vector<BigNumber>& BASE_COSTS()
    {
        // Worked out when the first part on the curve is constructed, and kept for the program's
        // run because the price lists hold a span into it.
        static const std::vector<BigNumber> costs = CalculateItemBuildCosts(CURVE);
        return costs;
    }
};

using FirstItemFormulaVehiclePartGameDesign = ItemFormulaVehiclePartGameDesign<1>;
using SecondItemFormulaVehiclePartGameDesign = ItemFormulaVehiclePartGameDesign<2>;
using ThirdItemFormulaVehiclePartGameDesign = ItemFormulaVehiclePartGameDesign<3>;
using FourthItemFormulaVehiclePartGameDesign = ItemFormulaVehiclePartGameDesign<4>;
using FifthItemFormulaVehiclePartGameDesign = ItemFormulaVehiclePartGameDesign<5>;
using SixthItemFormulaVehiclePartGameDesign = ItemFormulaVehiclePartGameDesign<6>;
using SeventhItemFormulaVehiclePartGameDesign = ItemFormulaVehiclePartGameDesign<7>;
using EightItemFormulaVehiclePartGameDesign = ItemFormulaVehiclePartGameDesign<8>;
using NinthItemFormulaVehiclePartGameDesign = ItemFormulaVehiclePartGameDesign<9>;
using TenthItemFormulaVehiclePartGameDesign = ItemFormulaVehiclePartGameDesign<10>;
