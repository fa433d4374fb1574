#pragma once

#include "vehicles/look/Box.h"

#include <QQuick3DGeometry>

// Hands a mesh to the 3D view. A shader finds the colour in COLOR.rgb, and `painted` and `shade` in UV0.
class MeshGeometry : public QQuick3DGeometry {
public:
    MeshGeometry() { Show({}); }

    void Show(const VehicleAsset::Part& mesh);
};
