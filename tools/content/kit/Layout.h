#pragma once

#include "content/kit/Body.h"
#include "content/kit/Livery.h"

#include <map>

// The measurements at the head of a description, which several parts share.
struct Layout {
    struct Wheel {
        double z = 0, y = 0, radius = 0;
    };

    Livery livery;
    Vector pivot;
    double fineness = 1;
    std::map<std::string, Body> bodies;

    double trackX = 1, trackWidth = 0.3, linkLength = 0.17;
    Wheel sprocket, idler;
    std::vector<Wheel> roadWheels, rollers;

    // Where a ray first meets the armour that turns with the gun, or else the armour that does not.
    // Throws std::invalid_argument if it misses.
    Body::Hit Cast(Vector from, Vector direction, bool turning) const;
};

inline constexpr double TRACK_THICKNESS = 0.07;
