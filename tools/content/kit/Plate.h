#pragma once

#include "content/kit/Sculptor.h"

// A four-cornered piece of sheet or armour. Corners go counter-clockwise seen from outside; edge i starts at
// corner i.
struct Plate {
    static constexpr double CELL = 0.46;

    std::array<Vector, 4> corners;
    std::array<Vector, 4> normals;
    std::array<bool, 4> worn{}; // Edges that are rounded off and rubbed bright.

    static Plate Flat(const std::array<Vector, 4>& corners, bool worn = false);

    Vector Centre() const { return (corners[0] + corners[1] + corners[2] + corners[3]) / 4; }
    // As long as twice the area.
    Vector Facing() const { return Cross(corners[2] - corners[0], corners[3] - corners[1]); }
    bool Touches(Vector point) const;

    // Divided into cells, so that shade and camouflage can vary across it.
    void Draw(const Sculptor& sculptor, double cellSize = CELL) const;
    // As sheet metal, with a plain back.
    void DrawSheet(const Sculptor& sculptor) const;
};
