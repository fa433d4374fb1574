/*
 * Lists what the vehicles share at each of the 22 part positions, each row with the function that
 * makes a part on its price curve. A roster vehicle walks the rows in order, scales the factors,
 * resolves the requirements and calls make. A part's id is its row's position counted from 1, and
 * requirements point only to earlier rows, so the parts they name exist by then; reordering rows
 * would break this. Rows on the same curve differ by their factors: on curve 8, row 13 climbs from
 * 30 toward 90.541 while row 21 falls from 5000 toward 500.
 */
#include "vehicles/design/PartRecipe.h"

#include "vehicles/design/ItemFormulaVehiclePartGameDesign.h"

namespace {

// A constructor has no address that a recipe could store, so each instantiation of this template
// wraps one in a plain function with the signature that PartRecipe::make expects.
template <class Formula>
std::unique_ptr<VehiclePartGameDesign> Make(const PartParameters& part)
{
    // The pointer converts to one to the base class on return, so the vehicle owns the part
    // without knowing its curve.
    return std::make_unique<Formula>(part);
}

} // namespace

// clang-format off
constexpr std::array<PartRecipe, PARTS_PER_VEHICLE> PART_RECIPES{{
    // formula, stages, production factor, start factor, end factor, requirements, those of the first vehicle
    {Make<FirstItemFormulaVehiclePartGameDesign>, 1000, 2, 1, 1, {}},
    {Make<SecondItemFormulaVehiclePartGameDesign>, 2000, 5, 1, 1,
     {{1, 200}}, {{1, 100}}},
    {Make<ThirdItemFormulaVehiclePartGameDesign>, 2000, 10, 1, 1,
     {{1, 500}, {2, 250}}, {{1, 250}, {2, 100}}},
    {Make<FourthItemFormulaVehiclePartGameDesign>, 2500, 50, 1, 1,
     {{1, 700}, {2, 700}, {3, 250}}, {{1, 500}, {2, 250}, {3, 200}}},
    {Make<FifthItemFormulaVehiclePartGameDesign>, 2000, 100, 1, 1,
     {{2, 1500}, {3, 1000}, {4, 500}}, {{2, 700}, {3, 400}, {4, 200}}},
    {Make<SixthItemFormulaVehiclePartGameDesign>, 2500, 250, 1, 1,
     {{3, 1500}, {4, 1000}, {5, 500}}},
    {Make<SeventhItemFormulaVehiclePartGameDesign>, 3000, 500, 1, 1,
     {{4, 1500}, {5, 500}, {6, 500}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 4000, 1000, 1, 1,
     {{5, 1500}, {6, 1000}, {7, 500}}},
    {Make<NinthItemFormulaVehiclePartGameDesign>, 3000, 2000, 1, 1,
     {{6, 2000}, {7, 1000}, {8, 1000}}},
    {Make<TenthItemFormulaVehiclePartGameDesign>, 2500, 5000, 1, 1,
     {{7, 1000}, {8, 2000}, {9, 500}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 4000, 10'000, 10, 9.982_dec,
     {{8, 3000}, {9, 500}, {10, 500}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 4000, 10'000, 10, 9.982_dec,
     {{9, 1500}, {10, 1000}, {11, 500}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 2000, 30'000, 30, 90.541_dec,
     {{10, 1000}, {11, 1000}, {12, 500}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 5000, 50'000, 50, 17.886_dec,
     {{11, 2500}, {12, 1000}, {13, 500}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 4000, 100'000, 100, 99.823_dec,
     {{12, 2000}, {13, 1500}, {14, 1000}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 5000, 50'000, 50, 17.886_dec,
     {{13, 1000}, {14, 1500}, {15, 1000}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 4000, 100'000, 100, 99.823_dec,
     {{14, 3000}, {15, 1500}, {16, 2000}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 3000, 200'000, 200, 574.78_dec,
     {{15, 1500}, {16, 2500}, {17, 1000}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 4000, 500'000, 500, 500,
     {{16, 3000}, {17, 1500}, {18, 1000}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 2000, 1'000'000, 10'000, 3026.351_dec,
     {{17, 2500}, {18, 1500}, {19, 1000}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 4000, 2'000'000, 5000, 500,
     {{18, 2000}, {19, 2500}, {20, 1000}}},
    {Make<EightItemFormulaVehiclePartGameDesign>, 4000, 4'000'000, 5000, 500, {}},
}};
// clang-format on
