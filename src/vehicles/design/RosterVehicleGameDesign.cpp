/*
 * Holds what sets the ten vehicles apart, one table row each, and builds a vehicle from its row
 * and the shared part recipes. The type's distance from PANZER1 picks the row and is also the
 * power to which the growth factors are raised. The constructor passes the identity to the base
 * class, sets the purchase prices and then adds the 22 parts in id order, because requirements are
 * resolved against the parts already added.
 */
#include "vehicles/design/RosterVehicleGameDesign.h"

namespace {

// From one vehicle to the next, production and the first stages' prices grow by one factor, the last stages'
// prices by another.
constexpr int START_GROWTH = 920;
// Larger than START_GROWTH, so prices within a part steepen from vehicle to vehicle. Part 1, with
// both factors 1, has a constant multiplier on the first vehicle, one from 920 toward 1520 on the
// second and one from 846'400 toward 2'310'400 on the third.
constexpr int END_GROWTH = 1520;

// Made only of enums, pointers and views into string literals, so the whole table can be constexpr
// and its texts last for the program's run.
struct RosterEntry {
    const char* name;
    VehicleCountry country;
    VehicleCategory category;
    // Parsed by BigNumber when the vehicle is built, and used for the price in money and in coins
    // alike.
    std::string_view price;
    // Goes to part 22 alone; the other parts leave their requirements text unset.
    const char* lastRequirementsText;
    // Element 0 names part 1. A row with fewer than 22 names would still compile and end in null
    // pointers, so a new row must be complete.
    PartNames partNames;
};

// In the order of BUILDABLE_VEHICLES.
// clang-format off
constexpr std::array<RosterEntry, BUILDABLE_VEHICLES.size()> ROSTER{{
    {"PanzerI", VehicleCountry::AXIS, VehicleCategory::LIGHT, "0", "All max",
     {"Axles", "Transmission", "Engine", "Driver's Unit", "Radiator", "Turret Interior", "Air Filters",
      "Fuel Tanks", "Ammo", "Sight", "Exhaust", "Machine Guns", "Suspension", "Rear Plate", "Front Plate",
      "Skirts", "Wheels", "Bottom Hull", "Exterior Attachments", "Tracks", "Top Hull", "Turret"}},
    {"BT-7", VehicleCountry::USSR, VehicleCategory::LIGHT, "10M", "All max",
     {"Transmission", "Driver's Unit", "Ventilation", "Exhaust", "Engine", "Turret Interior", "Radiators",
      "Shells", "Fuel Tanks", "Machine Gun", "Suspension", "Cannon Breech", "Rear Plate", "Front Plate",
      "Skirts", "Wheels", "Bottom Hull", "Exterior Attachments", "Turret", "Tracks", "Top Hull", "Main Gun"}},
    {"Stuart", VehicleCountry::ALLIES, VehicleCategory::LIGHT, "1B", "All max",
     {"Transmission", "Ventilator", "Engine", "Driver's Unit", "Air Filters", "Cannon Breech", "Exhaust",
      "Turret Basket", "Shells", "Fuel Tanks", "Suspension", "Machine Guns", "Rear Plate", "Front Plate",
      "Skirts", "Wheels", "Bottom Hull", "Exterior Attachments", "Turret", "Tracks", "Top Hull", "Main Gun"}},
    {"T-34", VehicleCountry::USSR, VehicleCategory::MEDIUM, "1T", "Allmax",
     {"Transmission", "Driver's Unit", "Suspension", "Intake", "Cannon Breech", "Exhaust", "Engine",
      "Fuel Tanks", "Shells", "Machine Gun", "Radiators", "Dividers", "Front Plate", "Rear Plate", "Turret",
      "Mud Guards", "Bottom Hull", "Wheels", "Exterior Attachments", "Tracks", "Top Hull", "Main Gun"}},
    {"Sherman", VehicleCountry::ALLIES, VehicleCategory::MEDIUM, "1AA", "Allmax",
     {"Transmission", "Ventilation", "Driver's Unit", "Suspension", "Cannon Breech", "Radiator", "Shells",
      "Engine", "Turret Basket", "Fuel Tanks", "Machine Guns", "Rear Plate", "Skirts", "Front Plate",
      "Track Plates", "Bottom Hull", "Turret", "Wheels", "Exterior Attachments", "Top Hull", "Tracks",
      "Main Gun"}},
    {"Tiger", VehicleCountry::AXIS, VehicleCategory::MEDIUM, "1AB", "Allmax",
     {"Transmission", "Engine", "Turret Base", "Ventilation", "Suspension", "Driver's Unit", "Cannon Breech",
      "Radiators", "Shells", "Fuel Tanks", "Rear Plate", "Track Plates", "Front Plates", "Machine Guns",
      "Side Skirts", "Turret", "Bottom Hull", "Wheels", "Exterior Attachments", "Tracks", "Top Hull",
      "Main Gun"}},
    {"StuG III", VehicleCountry::AXIS, VehicleCategory::BUSTER, "1AC", "Allmax",
     {"Cannon Breech", "Fuel Tank", "Driver's Unit", "Exhaust", "Transmission", "Engine", "Radiator",
      "Shells", "Turret Basket", "Machine Gun", "Suspension", "Rear Plate", "Front Plate", "Rollers",
      "Fenders", "Bottom Hull", "Casemate", "Wheels", "Exterior Attachments", "Top Hull", "Tracks",
      "Main Gun"}},
    {"Hellcat", VehicleCountry::ALLIES, VehicleCategory::BUSTER, "1AD", "Allmax",
     {"Transmission", "Ventilator", "Driver's Unit", "Engine", "Air Filters", "Cannon Breech", "Exhaust",
      "Fuel Tanks", "Turret Basket", "Suspension", "Machine Gun", "Rear Plate", "Front Plate", "Ammo",
      "Fenders", "Bottom Hull", "Turret", "Wheels", "Exterior Attachments", "Top Hull", "Tracks",
      "Main Gun"}},
    {"ISU-152", VehicleCountry::USSR, VehicleCategory::BUSTER, "1AE", "Allmax",
     {"Transmission", "Driver's Unit", "Cannon Breech", "Engine", "Interior Attachments", "Exhaust",
      "Machine Gun", "Radiators", "Shells", "Suspension", "Hatches", "Fuel Tanks", "Rear Plate",
      "Front Plate", "Fenders", "Bottom Hull", "Casemate", "Wheels", "Exterior Attachments", "Top Hull",
      "Tracks", "Main Gun"}},
    {"Tiger II", VehicleCountry::AXIS, VehicleCategory::HEAVY, "1AF", "Allmax",
     {"Transmission", "Engine", "Exhaust", "Driver's Unit", "Ventilators", "Turret Basket", "Radiators",
      "Cannon Breech", "Suspension", "Fuel Tanks", "Ammo", "Machine Guns", "Rear Plate", "Front Plate",
      "Fenders", "Bottom Hull", "Turret", "Wheels", "Ext Attachments", "Top Hull", "Tracks", "Main Gun"}},
}};
// clang-format on

int IndexOf(VehicleType type)
{
    // Relies on the buildable types having consecutive values from PANZER1 on, in the order of the
    // table.
    return static_cast<int>(type) - static_cast<int>(VehicleType::PANZER1);
}

const RosterEntry& EntryOf(VehicleType type)
{
    // A type before PANZER1 gives a negative index, which becomes a huge unsigned one, so at
    // throws for it just as for a type past the end.
    return ROSTER.at(IndexOf(type));
}

} // namespace

const PartNames& PartNamesOf(VehicleType type)
{
    return EntryOf(type).partNames;
}

// The base class is built before the body runs, so the row is looked up for each argument and an
// unknown type throws before any part is made.
RosterVehicleGameDesign::RosterVehicleGameDesign(::VehicleType type)
    : VehicleGameDesign(EntryOf(type).name, EntryOf(type).country, type, EntryOf(type).category)
{
    const RosterEntry& entry = EntryOf(type);
    PriceMoney = PriceCoins = BigNumber(entry.price);

    const int index = IndexOf(type);
    // The first vehicle has index 0 and so a scale of 1: the recipe factors apply to it as they
    // stand.
    const BigNumber startScale = BigNumber::Pow(START_GROWTH, index);
    const BigNumber endScale = BigNumber::Pow(END_GROWTH, index);
    for (int row = 0; row < PARTS_PER_VEHICLE; ++row) {
        const PartRecipe& recipe = PART_RECIPES[row];
        // For part 13 of the second vehicle, production is 920 * 30'000 = 27'600'000, and the
        // price multiplier goes from 920 * 30 = 27'600 toward 1520 * 90.541, about 137'622.
        PartParameters part{.id = row + 1,
                            .name = entry.partNames[row],
                            .production = startScale * recipe.productionFactor,
                            .startMultiplier = startScale * recipe.startFactor,
                            .endMultiplier = endScale * recipe.endFactor,
                            .upgradeCosts = CalcUpgradePrizes(index, row),
                            .stagesCount = recipe.stagesCount};
        // An empty eased list means that the usual requirements hold, not that there are none. On
        // the first vehicle this eases parts 2 to 5: part 2 asks for stage 100 of part 1 instead
        // of 200.
        const bool isEased = index == 0 && !std::empty(recipe.firstVehicleRequirements);
        for (const auto& [partId, stage] : isEased ? recipe.firstVehicleRequirements : recipe.requirements)
            part.requirements.push_back(Require(partId, stage));
        // The last recipe lists nothing, so the loop above adds nothing for it. Parts holds the 21
        // earlier parts here, and the last one requires them all.
        if (part.id == PARTS_PER_VEHICLE) {
            part.requirements = RequireAllFinished();
            part.requirementsText = entry.lastRequirementsText;
        }
        // Added only after its requirements are set, and in id order, since Require finds part n
        // at index n - 1. Growing the vector moves the unique_ptrs and not the parts, so pointers
        // in earlier requirements stay valid.
        Parts.push_back(recipe.make(part));
    }
}
