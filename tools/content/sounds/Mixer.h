#pragma once

#include "content/sounds/Score.h"

// Plays a score in its room and at its level. Variants, counted from 0, differ in pitch and in their noise.
Samples Mix(const Score& score, int variant);
