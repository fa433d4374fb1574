#pragma once

#include "vehicles/look/PartGrowth.h"

// A square grid over the yard's floor, with the vehicle at its middle.
struct FloorGrid {
    static constexpr int SIDE = 256;

    // Metres from the middle to an edge.
    float extent = 1;

    float CellSize() const { return 2 * extent / SIDE; }
    // A point beyond the grid counts to the nearest cell.
    int CellAt(QVector3D point) const;
};

// The cells of the floor that a mesh stands over.
struct Footprint {
    struct Cell {
        int index;
        QVector3D lowest;
        // The growing edge covers the cell from this depth on.
        float depth;
    };

    Footprint(const VehicleAsset::Part& mesh, const FloorGrid& grid, const PartGrowth& growth = {});
    // Of the triangles from the first up to the end alone.
    Footprint(const VehicleAsset::Part& mesh, const FloorGrid& grid, const PartGrowth& growth,
              std::size_t firstTriangle, std::size_t endTriangle);

    std::vector<Cell> cells;
};
