#pragma once

#include "campaign/data/Sprite.h"
#include "core/numbers/SerializedBigNumber.h"
#include "vehicles/design/VehicleType.h"

#include <string>
#include <vector>

// What the vehicles of a battle are made from. The assets give their looks; the campaign document tunes them.

struct GunTemplate {
    std::string id;
    std::string bulletTypeName;
    // An enemy's damage per shot. A player's gun takes its damage from the vehicle's design.
    SerializedBigNumber baseDamage;
    // Seconds between shots.
    float baseReloadSpeed = 1;
    float splashRadius = 0;
    // Degrees per second. A gun that has none is fixed in the hull and fires without aiming.
    float turnSpeed = 0;
    float targetingAngleThreshold = 0.01f;
    bool shootForwardIfNoTarget = false;

    Sprite turret;
    // From the hull's centre to the turret's pivot, and from there to the muzzle, with both facing up.
    Vec2 mount;
    Vec2 muzzle;
};

struct VehicleTemplate {
    SerializedBigNumber baseMaxHealth;
    std::string soundTypeName = "Machine";
    // The rectangle that bullets hit.
    Vec2 size;
    Sprite hull;
    std::vector<GunTemplate> guns;
};

struct PlayerVehicleTemplate : VehicleTemplate {
    VehicleType vehicleType{};
    SerializedBigNumber baseRepair;
};

enum class EnemyType { MOB, BOSS };

struct EnemyTemplate : VehicleTemplate {
    int typeId = 0;
    std::string enemyName;
    EnemyType enemyType = EnemyType::MOB;
    Vec2 speedDirection{0, 1};
    float speedMagnitude = 0;
    SerializedBigNumber killReward;
    // The enemy's row of the campaign document, for whoever debugs the balance.
    std::string details;
};
