/*
 * Measures how a part's surface is spread along a direction, then turns a build progress into the
 * depth that a sweeping plane has reached. The constructor sorts the triangles' areas into slices
 * of equal depth and sums them up; EdgeAt searches those sums.
 */
#include "vehicles/look/PartGrowth.h"

#include <cmath>
#include <numeric>

PartGrowth::PartGrowth(const VehicleAsset::Part& part, QVector3D direction) : direction(direction)
{
    std::vector<float> depths;
    for (const VehicleAsset::Vertex& vertex : part.vertices)
        depths.push_back(DepthOf(ToVector(vertex.position)));
    // The part needs at least one vertex, since minmax of an empty range is undefined.
    const auto [nearest, farthest] = std::ranges::minmax(depths);
    start = nearest;
    // The lower bound keeps the slice depth above zero for a part that is flat across the
    // direction.
    sliceDepth = std::max(farthest - nearest, 0.001f) / SLICES;

    const auto sliceOf = [&](float depth) {
        // The farthest point would land in slice 256, one past the end, so it is put into the
        // last.
        return std::min(static_cast<int>((depth - start) / sliceDepth), SLICES - 1);
    };
    const auto corner = [&](std::uint32_t index) { return ToVector(part.vertices[index].position); };
    for (std::size_t at = 0; at + 2 < part.indices.size(); at += 3) {
        const std::uint32_t a = part.indices[at], b = part.indices[at + 1], c = part.indices[at + 2];
        const float area = QVector3D::crossProduct(corner(b) - corner(a), corner(c) - corner(a)).length() / 2;
        const auto [first, last] = std::minmax({sliceOf(depths[a]), sliceOf(depths[b]), sliceOf(depths[c])});
        // A triangle of area 6 that spans slices 4 to 6 gives 2 to each. Writing one entry further
        // on makes the running sum below hold what lies before each slice.
        for (int slice = first; slice <= last; ++slice)
            surfaceBefore[slice + 1] += area / static_cast<float>(last - first + 1);
    }
    std::partial_sum(surfaceBefore.begin(), surfaceBefore.end(), surfaceBefore.begin());
}

float PartGrowth::EdgeAt(float progress) const
{
    constexpr float WELL_CLEAR = 10;
    if (progress <= 0)
        return start - WELL_CLEAR;
    if (progress >= 1 || !(surfaceBefore.back() > 0))
        return start + sliceDepth * SLICES + WELL_CLEAR;

    // With a whole surface of 200, a progress of 0.5 wants 0.525 of it, which is 105.
    const float wanted = std::lerp(HEAD_START, 1 - LAST_PIECE, progress) * surfaceBefore.back();
    // The last entry is left out of the search, so the result can be dereferenced even when
    // nothing earlier is large enough. The entry before it is below the wanted surface, which
    // keeps the divisor above zero.
    const auto after = std::lower_bound(surfaceBefore.begin() + 1, surfaceBefore.end() - 1, wanted);
    const float withinSlice = (wanted - after[-1]) / (after[0] - after[-1]);
    return start + sliceDepth * (static_cast<float>(after - surfaceBefore.begin() - 1) + withinSlice);
}
