/*
 * Supplies the plane geometry of the battlefield, with angles and rotations that share one
 * convention: 0 is up and 90 is right.
 */
#pragma once

#include <cmath>
#include <numbers>

// A point or a size on the battlefield, where y grows downward. Angles are degrees, clockwise from straight
// up.
struct Vec2 {
    static constexpr float DEGREE = std::numbers::pi_v<float> / 180;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Swapping the arguments and negating y puts 0 at the top: (1, 0) gives 90 and (0, 1) gives
    // 180. Left comes out as -90, not 270.
    float Angle() const { return std::atan2(x, -y) / DEGREE; }

    Vec2 Normalized() const
    {
        const float length = Length();
        return length > 0 ? Vec2{x / length, y / length} : Vec2{};
    }

    Vec2 Rotated(float angle) const
    {
        const float sine = std::sin(angle * DEGREE);
        const float cosine = std::cos(angle * DEGREE);
        // Since y grows downward, this turns clockwise: up, (0, -1), rotated by 90 becomes (1, 0).
        return {x * cosine - y * sine, x * sine + y * cosine};
    }

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Vec2, Vec2) = default;

    float x = 0;
    float y = 0;
};

inline Vec2 Lerp(Vec2 from, Vec2 to, float share)
{
    return from + (to - from) * share;
}

// An upright rectangle.
struct FieldBox {
    bool Overlaps(const FieldBox& other) const
    {
        // Compares doubled distances to avoid halving the sizes. Boxes that merely touch don't
        // overlap: widths of 10 at a distance of 10 give 20 < 20.
        return std::abs(center.x - other.center.x) * 2 < size.x + other.size.x &&
               std::abs(center.y - other.center.y) * 2 < size.y + other.size.y;
    }

    Vec2 center;
    Vec2 size;
};
