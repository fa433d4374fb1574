/*
 * Converts the asset's coordinate triples to Qt vectors and reduces a part's mesh to its bounding
 * box, which can then be measured or merged with another.
 */
#pragma once

#include "vehicles/asset/VehicleAsset.h"

#include <QVector3D>

#include <algorithm>

inline QVector3D ToVector(const VehicleAsset::Triple& triple)
{
    return {triple[0], triple[1], triple[2]};
}

// A box whose sides follow the axes.
struct Box {
    QVector3D min;
    QVector3D max;

    static Box Around(const VehicleAsset::Part& part)
    {
        const VehicleAsset::Bounds bounds = part.GetBounds();
        return {ToVector(bounds.min), ToVector(bounds.max)};
    }

    QVector3D Center() const { return (min + max) / 2; }
    QVector3D Size() const { return max - min; }

    // The result is written into the by-value copy, so neither box changes. Spans of 0 to 2 and 5
    // to 6 on one axis become 0 to 6, gap included.
    Box United(Box other) const
    {
        for (int axis = 0; axis < 3; ++axis) {
            other.min[axis] = std::min(min[axis], other.min[axis]);
            other.max[axis] = std::max(max[axis], other.max[axis]);
        }
        return other;
    }

    bool operator==(const Box&) const = default;
};
