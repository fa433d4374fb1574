/*
 * Supplies the arithmetic on three doubles that serves points, directions and colours alike. Cross
 * follows the right hand, so ACROSS with UP gives AHEAD. Mix takes plain doubles as well, so one
 * formula blends positions, colours and single numbers.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// A point, a direction or a linear colour.
struct Vector {
    double x = 0, y = 0, z = 0;
};

inline constexpr double PI = std::numbers::pi;
inline constexpr Vector ACROSS{1, 0, 0}, UP{0, 1, 0}, AHEAD{0, 0, 1};

// clang-format off
constexpr Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector operator-(Vector a) { return {-a.x, -a.y, -a.z}; }
// Component by component, to tint a colour by a light or stretch the axes unequally; Dot gives the
// single number.
constexpr Vector operator*(Vector a, Vector b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector operator*(Vector a, double k) { return {a.x * k, a.y * k, a.z * k}; }
constexpr Vector operator/(Vector a, double k) { return a * (1 / k); }
constexpr double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector Cross(Vector a, Vector b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// Each component is chosen separately, so the result may equal neither argument. Repeated over
// points, Min and Max give the corners of their box.
constexpr Vector Min(Vector a, Vector b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
constexpr Vector Max(Vector a, Vector b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
constexpr double Radians(double degrees) { return degrees * PI / 180; }
constexpr double Saturate(double value) { return std::clamp(value, 0.0, 1.0); }
inline double Length(Vector a) { return std::sqrt(Dot(a, a)); }
// A zero vector comes back as zero instead of dividing by zero.
inline Vector Unit(Vector a) { return a / std::max(Length(a), 1e-12); }
// Nothing clamps t, so values outside 0 to 1 run past the ends.
template <typename T> constexpr T Mix(T a, T b, double t) { return a + (b - a) * t; }
// clang-format on

// Some direction at right angles to the given one.
inline Vector Perpendicular(Vector direction)
{
    // A direction close to UP would make the cross product nearly vanish, so ACROSS takes over
    // there.
    return Unit(Cross(std::abs(Unit(direction).y) < 0.9 ? UP : ACROSS, direction));
}

// The linear colour of a 0xRRGGBB screen colour.
inline Vector Color(unsigned rgb)
{
    // The reverse of the 1 / 2.2 power that is applied on saving: 0x80 becomes about 0.22.
    const auto channel = [rgb](int shift) { return std::pow((rgb >> shift & 255) / 255.0, 2.2); };
    return {channel(16), channel(8), channel(0)};
}
