/*
 * Holds the table of clicker upgrades and builds the vehicle designs, together with an index that
 * finds a design by its type. Both vehicle functions build their result on the first call and keep
 * it for the program's run. The index asks VEHICLES for the list, so either may be called first.
 * The list owns the designs and the index only points to them.
 */
#include "vehicles/design/GameDesign.h"

#include "vehicles/design/DebugVehicleGameDesign.h"
#include "vehicles/design/RosterVehicleGameDesign.h"

namespace {

// The fold runs from left to right, so the designs stand in the order of the template arguments.
template <class... Designs>
std::vector<std::unique_ptr<VehicleGameDesign>> Create()
{
    // Filled by push_back, because an initializer list would have to copy the unique_ptrs.
    std::vector<std::unique_ptr<VehicleGameDesign>> designs;
    (designs.push_back(std::make_unique<Designs>()), ...);
    return designs;
}

} // namespace

// From the fourth entry on, entries with and without a price alternate. Production grows by 2.5 on
// those without and by 2 on those with one: 800, 2000, 4000, 10'000. The prices that are paid grow
// fourfold: 4000, 16'000, 64'000.
const std::vector<GameDesign::ClickerUpgrade> GameDesign::CLICKER{{1000, 200},
                                                                  {2000, 400},
                                                                  {4000, 800},
                                                                  {0, 2000},
                                                                  {16'000, 4000},
                                                                  {0, 10'000},
                                                                  {64'000, 20'000},
                                                                  {0, 50'000},
                                                                  {256'000, 100'000},
                                                                  {0, 250'000},
                                                                  {1'024'000, 500'000},
                                                                  {0, 1'250'000},
                                                                  {4'096'000, 2'500'000},
                                                                  {0, 6'250'000},
                                                                  {16'384'000, 12'500'000},
                                                                  {0, 31'250'000},
                                                                  {65'536'000, 62'500'000},
                                                                  {0, 156'250'000}};

const std::vector<std::unique_ptr<VehicleGameDesign>>& GameDesign::VEHICLES()
{
    static const auto vehicles =
        Create<PanzerIGameDesign, BT7GameDesign, StuartGameDesign, T34GameDesign, ShermanGameDesign,
               TigerGameDesign, StugIIIGameDesign, HellcatGameDesign, ISU152GameDesign, Tiger2GameDesign,
               DebugVehicleGameDesign>();
    return vehicles;
}

const std::map<VehicleType, VehicleGameDesign*>& GameDesign::VEHICLES_BY_TYPE()
{
    static const auto byType = [] {
        std::map<VehicleType, VehicleGameDesign*> designs;
        // If two designs had the same type, emplace would keep the first and ignore the second.
        for (const auto& design : VEHICLES())
            designs.emplace(design->VehicleType, design.get());
        return designs;
    }();
    return byType;
}
