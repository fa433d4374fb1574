#pragma once

#include "workshop/environment/Footprint.h"

#include <QQuick3DTextureData>

#include <span>

// What darkens the concrete, as a picture over the floor's grid. Red is the vehicle's shadow, green that of
// the props, and blue stains.
class FloorShade : public QQuick3DTextureData {
public:
    FloorShade();

    void ShadeProps(const Footprint& props);
    void ShadeVehicle(std::span<const Footprint::Cell> cells);

private:
    QByteArray pixels;
};
