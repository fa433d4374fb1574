#pragma once

#include "vehicles/look/Box.h"

#include <array>

// How a part grows: a plane sweeps through it, at a pace that adds the same amount of surface for every
// stage, however the part is shaped.
class PartGrowth {
public:
    // The share of its surface that a part has from its first stage on.
    static constexpr float HEAD_START = 0.07f;
    // The share that waits for the last stage.
    static constexpr float LAST_PIECE = 0.02f;

    PartGrowth() = default;
    // The direction is of length 1.
    PartGrowth(const VehicleAsset::Part& part, QVector3D direction);

    // How far along the direction a point lies.
    float DepthOf(QVector3D point) const { return QVector3D::dotProduct(point, direction); }
    // The depth up to which the part stands. It clears the whole part at 0 and at 1.
    float EdgeAt(float progress) const;

private:
    static constexpr int SLICES = 256;

    QVector3D direction;
    float start = 0;
    float sliceDepth = 0;
    // The surface that lies before each slice, and last of all the whole.
    std::array<float, SLICES + 1> surfaceBefore{};
};
