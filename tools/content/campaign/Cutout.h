#pragma once

#include "content/render/Image.h"
#include "content/render/Mesh.h"

inline constexpr double UNITS_PER_METRE = 16;

// A shape seen from above, nose up, on a picture that just holds it.
struct Cutout {
    static constexpr double PIXELS_PER_UNIT = 2;

    // Outlined, and lit from nearly overhead because it is turned in play.
    static Cutout Vehicle(const Mesh& mesh);
    static Cutout Scenery(const Mesh& mesh);
    // With no outline, so that it belongs to the ground.
    static Cutout Flat(const Mesh& mesh, double pixelsPerUnit = PIXELS_PER_UNIT);

    // Adds a ragged, soft-edged stain beneath, which widens the picture.
    Cutout Stained(Vector color) const;

    Image image;
    // The shape's origin, in pixels from the picture's top left.
    Vector origin;
};
