#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The values and the member names of these enumerations travel in documents and saves.
enum class VehicleType {
    // No vehicle: an empty slot of the team, a placeholder button.
    COMING_SOON,
    PANZER1,
    BT7,
    STUART,
    T34,
    SHERMAN,
    TIGER,
    STUG3,
    HELLCAT,
    ISU152,
    TIGER2,
    DEBUG
};

enum class VehicleCountry { AXIS, ALLIES, USSR };
enum class VehicleCategory { LIGHT, MEDIUM, BUSTER, HEAVY };
enum class UltimateType { NONE, AIRSTRIKE, ARTILLERY };

// The ten vehicles that the player can build, cheapest first.
inline constexpr std::array BUILDABLE_VEHICLES{
    VehicleType::PANZER1, VehicleType::BT7,   VehicleType::STUART,  VehicleType::T34,    VehicleType::SHERMAN,
    VehicleType::TIGER,   VehicleType::STUG3, VehicleType::HELLCAT, VehicleType::ISU152, VehicleType::TIGER2};

// The member's name: "PANZER1".
std::string_view NameOf(VehicleType type);
// The name of the vehicle's model and icon: "PanzerI". Empty for a type that cannot be built.
std::string_view AssetNameOf(VehicleType type);

std::optional<VehicleType> VehicleTypeFromInt(std::int64_t value);
