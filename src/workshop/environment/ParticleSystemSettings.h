#pragma once

#include "engine/text/ColorUtils.h"

// The kinds of weather.
enum class Particles { Falling, None };

struct ParticleSystemSettings {
    ::Color Color{1, 1, 1};
    // Both multiply the effect's own.
    float Speed = 1;
    float Size = 1;
};
