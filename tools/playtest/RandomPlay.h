#pragma once

#include "playtest/Player.h"

#include <limits>

// A player with no plan: taps and drags whatever is within reach, waits, leaves and changes the clock, for so
// many moves or until the player has run so many frames. Then waits for all that holds the player up to end.
// Throws std::runtime_error when the game gets into a state that it must never be in.
void PlayAtRandom(Player& player, Engine& engine, int moves, std::uint64_t seed,
                  std::uint64_t frameLimit = std::numeric_limits<std::uint64_t>::max());
