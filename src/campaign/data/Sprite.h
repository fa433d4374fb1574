#pragma once

#include "campaign/data/Vec2.h"
#include "engine/pictures/Picture.h"

// A picture as it lies on the battlefield. It is painted facing up.
struct Sprite {
    Picture picture;
    Vec2 size;
    // The point that it is placed by and turns about, in shares of its size.
    Vec2 pivot{0.5f, 0.5f};
};
