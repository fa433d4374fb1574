/*
 * Finds the floor cells under a mesh by sampling its triangles densely and dropping each sample
 * onto the grid. A cell is listed once, with the lowest point and the smallest depth seen in it.
 */
#include "workshop/environment/Footprint.h"

#include <cmath>

int FloorGrid::CellAt(QVector3D point) const
{
    const auto along = [this](float metres) {
        // With an extent of 8 a cell is 0.0625 m wide, so 0 falls into cell 128.
        return static_cast<int>(std::clamp((metres + extent) / CellSize(), 0.f, SIDE - 1.f));
    };
    return along(point.z()) * SIDE + along(point.x());
}

Footprint::Footprint(const VehicleAsset::Part& mesh, const FloorGrid& grid, const PartGrowth& growth)
    : Footprint(mesh, grid, growth, 0, mesh.indices.size() / 3)
{
}

Footprint::Footprint(const VehicleAsset::Part& mesh, const FloorGrid& grid, const PartGrowth& growth,
                     std::size_t firstTriangle, std::size_t endTriangle)
{
    constexpr int NONE = -1;
    // Maps a grid cell to its place in cells, which saves a search for each sample.
    std::vector<int> known(FloorGrid::SIDE * FloorGrid::SIDE, NONE);
    const auto cover = [&](QVector3D point) {
        const Cell sample{grid.CellAt(point), point, growth.DepthOf(point)};
        if (known[sample.index] == NONE) {
            known[sample.index] = static_cast<int>(cells.size());
            cells.push_back(sample);
        }
        Cell& cell = cells[known[sample.index]];
        // Depth and lowest point are kept apart and may come from different samples.
        cell.depth = std::min(cell.depth, sample.depth);
        if (point.y() < cell.lowest.y())
            cell.lowest = point;
    };
    // Calls back for points along a line, close enough to miss no cell.
    const auto walk = [&](QVector3D from, QVector3D to, auto visit) {
        // Height does not count: a vertical line has a reach of 0 and gets one step, its two ends.
        const float reach = std::max(std::abs(to.x() - from.x()), std::abs(to.z() - from.z()));
        const int steps =
            1 + static_cast<int>(std::min(1.5f * reach / grid.CellSize(), 2.f * FloorGrid::SIDE));
        for (int step = 0; step <= steps; ++step)
            visit(from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
    };

    const auto corner = [&](std::size_t at) { return ToVector(mesh.vertices[mesh.indices[at]].position); };
    const std::size_t end = std::min(3 * endTriangle, mesh.indices.size());
    // Sweeps the triangle with lines from its first edge to the third corner.
    for (std::size_t at = 3 * firstTriangle; at + 2 < end; at += 3)
        walk(corner(at), corner(at + 1), [&](QVector3D point) { walk(point, corner(at + 2), cover); });
}
