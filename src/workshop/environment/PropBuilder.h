#pragma once

#include "vehicles/look/Box.h"

#include <QMatrix4x4>
#include <QRgb>

// Puts a mesh together from plain solids. Lengths are metres and angles degrees.
class PropBuilder {
public:
    // What follows is measured from this point and turned about the vertical.
    void MoveTo(QVector3D origin, float turn = 0, float scale = 1);

    // A box that stands on a point.
    void Block(QVector3D foot, QVector3D size, QRgb color, float turn = 0);
    // A square bar.
    void Beam(QVector3D from, QVector3D to, float thickness, QRgb color);
    // A cylinder or a cone.
    void Round(QVector3D from, QVector3D to, float fromRadius, float toRadius, QRgb color, int sides = 10);
    // A flat convex polygon, counter-clockwise seen from its front.
    void Face(const std::vector<QVector3D>& corners, QRgb color);

    const VehicleAsset::Part& Mesh() const { return mesh; }

private:
    // Joins two convex rings and closes the ends. They run counter-clockwise seen from beyond the second.
    void Loft(const std::vector<QVector3D>& first, const std::vector<QVector3D>& second, QRgb color);

    QMatrix4x4 placement;
    VehicleAsset::Part mesh;
};
