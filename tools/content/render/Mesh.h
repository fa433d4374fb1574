#pragma once

#include "content/render/Vector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct Mesh {
    struct Vertex {
        Vector position, normal, color;
        bool painted = false;
        double shade = 1;
    };
    using Triangle = std::array<std::uint32_t, 3>;
    using Field = std::function<double(Vector)>;

    struct Bounds {
        Vector min, max;

        Vector Centre() const { return (min + max) / 2; }
        Vector Size() const { return max - min; }
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles; // Counter-clockwise seen from outside.

    void Append(const Mesh& other);
    void Move(Vector offset);
    Bounds GetBounds() const;

    // What lies where the field is negative; triangles that cross zero are cut there.
    Mesh Where(const Field& field) const;
};
