/*
 * Picks the hit nearest to the ray's start among the bodies that turn, or among those that do not,
 * so a fitting of the turret never lands on the hull.
 */
#include "content/kit/Layout.h"

#include <stdexcept>

Body::Hit Layout::Cast(Vector from, Vector direction, bool turning) const
{
    std::optional<Body::Hit> nearest;
    for (const auto& [name, body] : bodies) {
        const auto hit = body.IsTurning() == turning ? body.Cast(from, direction) : std::nullopt;
        if (hit && (!nearest || Length(hit->point - from) < Length(nearest->point - from)))
            nearest = hit;
    }
    if (!nearest)
        throw std::invalid_argument("there is no armour at that place");
    return *nearest;
}
