#pragma once

#include "playtest/Player.h"

// A player with no plan: taps and drags whatever is within reach, waits, leaves and changes the clock. Throws
// std::runtime_error when the game gets into a state that it must never be in.
void PlayAtRandom(Player& player, Engine& engine, int moves, std::uint64_t seed);
