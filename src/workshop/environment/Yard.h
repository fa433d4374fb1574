#pragma once

#include "workshop/environment/FloorShade.h"
#include "workshop/environment/Scaffold.h"

// The place around the vehicle: laid out anew for each one, with supports and a shadow that follow its
// progress.
class Yard : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* scenery READ Scenery CONSTANT)
    Q_PROPERTY(QObject* supports READ Supports CONSTANT)
    Q_PROPERTY(QObject* floorShade READ Shade CONSTANT)

    STATE(bool, isLaidOut)
    STATE(QVector3D, viewOrigin, 0, 0.75f, 0)
    STATE(float, viewDistance, 5)
    STATE(float, circleRadius)
    STATE(float, extent, 1)
    // The foot of each sign in x and z, and its turn in y.
    STATE(QList<QVector3D>, signs)
    STATE(float, signScale, 1)

private:
    void OnCreate() override;
    void OnFrame() override;
    void LayOut();

    QObject* Scenery() { return &scenery; }
    QObject* Supports() { return &supports; }
    QObject* Shade() { return &shade; }

    MeshGeometry scenery;
    MeshGeometry supports;
    FloorShade shade;

    QPointer<VehicleMaterialController> vehicle;
    std::optional<Scaffold> scaffold;
    bool hasVehicleGrown = false;
};
