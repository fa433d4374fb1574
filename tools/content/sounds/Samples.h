#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

// Mono sound, with full scale at -1 and 1.
using Samples = std::vector<float>;

constexpr int SAMPLE_RATE = 32000;
constexpr double TURN = 2 * std::numbers::pi;

constexpr std::size_t SampleCount(double seconds)
{
    return static_cast<std::size_t>(seconds * SAMPLE_RATE + 0.5);
}
