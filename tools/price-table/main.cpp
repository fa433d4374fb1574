// Prints every price of the ten vehicles, for whoever tunes them. Each line holds, separated by tabs: the
// vehicle type, the part number, "build" or "upgrade", the index from 0 and the price in ten-thousandths.

#include "vehicles/design/GameDesign.h"

#include <iostream>

namespace {

void PrintPrices(VehicleType type, int partId, std::string_view kind, const auto& prices)
{
    for (int index = 0; index < std::ssize(prices); ++index)
        std::cout << NameOf(type) << '\t' << partId << '\t' << kind << '\t' << index << '\t'
                  << prices[index].Raw() << '\n';
}

} // namespace

int main(int argc, char*[])
{
    if (argc > 1) {
        std::cerr << "price-table takes no arguments. It prints every price of the ten vehicles.\n";
        return 2;
    }

    std::ios::sync_with_stdio(false);
    for (const VehicleType type : BUILDABLE_VEHICLES) {
        for (const auto& part : GameDesign::VEHICLES_BY_TYPE().at(type)->Parts) {
            PrintPrices(type, part->Id, "build", part->BuildCosts);
            PrintPrices(type, part->Id, "upgrade", part->UpgradeCosts);
        }
    }
    if (!std::cout.flush()) {
        std::cerr << "price-table could not write its output.\n";
        return 1;
    }
}
