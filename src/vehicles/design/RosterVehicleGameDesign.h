#pragma once

#include "vehicles/design/PartRecipe.h"
#include "vehicles/design/VehicleGameDesign.h"

using PartNames = std::array<const char*, PARTS_PER_VEHICLE>;

// In build order. Throws std::out_of_range for a type that cannot be built.
const PartNames& PartNamesOf(VehicleType type);

// One of the ten vehicles: the shared part recipes, scaled by the vehicle's place in the roster.
class RosterVehicleGameDesign : public VehicleGameDesign {
public:
    explicit RosterVehicleGameDesign(::VehicleType type);
};

template <VehicleType TYPE>
struct GameDesignOf : RosterVehicleGameDesign {
    GameDesignOf() : RosterVehicleGameDesign(TYPE) {}
};

using PanzerIGameDesign = GameDesignOf<VehicleType::PANZER1>;
using BT7GameDesign = GameDesignOf<VehicleType::BT7>;
using StuartGameDesign = GameDesignOf<VehicleType::STUART>;
using T34GameDesign = GameDesignOf<VehicleType::T34>;
using ShermanGameDesign = GameDesignOf<VehicleType::SHERMAN>;
using TigerGameDesign = GameDesignOf<VehicleType::TIGER>;
using StugIIIGameDesign = GameDesignOf<VehicleType::STUG3>;
using HellcatGameDesign = GameDesignOf<VehicleType::HELLCAT>;
using ISU152GameDesign = GameDesignOf<VehicleType::ISU152>;
using Tiger2GameDesign = GameDesignOf<VehicleType::TIGER2>;
