#pragma once

#include "campaign/data/Vec2.h"
#include "vehicles/design/VehicleGameDesign.h"

#include <string>
#include <vector>

// How a projectile, its muzzle flash and its impact are drawn.
enum class BulletLook { TRACER, SHELL, HEAVY_SHELL, ROCKET, BOMB };

struct BulletTemplate {
    // The damage type: what guns name it by, and the first word of its sounds.
    std::string typeName;
    BulletLook look = BulletLook::SHELL;
    float moveSpeed = 900;
    Vec2 size{8, 16};
};

// By the name that the document and the root use.
inline std::optional<UltimateType> UltimateTypeFromName(std::string_view name)
{
    if (name == "airraid")
        return UltimateType::AIRSTRIKE;
    if (name == "artillery")
        return UltimateType::ARTILLERY;
    return std::nullopt;
}

struct UltimateTemplate {
    UltimateType ultimateType{};
    std::string bombTypeName;
    std::vector<Vec2> bombPositions;
};

struct SpecialAbilityTemplate {
    VehicleType vehicleType{};
    float coolDownTime = 0;
};
