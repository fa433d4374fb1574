#pragma once

#include "engine/scene/Scene.h"
#include "workshop/camera/OrbitAngles.h"

// Turns the light with the camera, so that the vehicle is always lit from the same side of the view.
class LightRig : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQuaternion, cameraRotation)
    // Both in degrees.
    SCENE_DATA(float, offset, 90)
    SCENE_DATA(float, elevation, 45)

    STATE(QVector3D, toSun, 0, 1, 0)

private:
    void OnFrame() override
    {
        toSun = -ForwardOf(OrbitAngles{OrbitAngles::Of(cameraRotation).yaw + offset, elevation}.Rotation());
    }
};
