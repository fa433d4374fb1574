#pragma once

#include <cstdint>
#include <random>

// The game's only source of random numbers. The same seed gives the same numbers on every platform.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : generator(seed) {}

    // From 0 up to, but not including, the count.
    std::uint64_t Below(std::uint64_t count) { return count == 0 ? 0 : generator() % count; }

    // From min up to, but not including, max.
    int Range(int min, int max)
    {
        return max <= min ? min : static_cast<int>(min + std::int64_t(Below(std::int64_t{max} - min)));
    }

    // Both ends included.
    float Range(float min, float max)
    {
        constexpr std::uint64_t STEPS = 1 << 24;
        return min + (max - min) * (static_cast<float>(Below(STEPS + 1)) / STEPS);
    }

private:
    std::mt19937_64 generator;
};
