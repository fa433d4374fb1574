#pragma once

#include "engine/scene/Scene.h"
#include "workshop/camera/OrbitAngles.h"

#include <QVector2D>

// Holds a camera at a fixed distance from a target, with one of each for either screen orientation.
class CameraController : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QVector3D, portraitTarget)
    SCENE_DATA(QVector3D, landscapeTarget)
    SCENE_DATA(float, portraitDistance, 5)
    SCENE_DATA(float, landscapeDistance, 5)
    SCENE_DATA(float, xSpeed, 120)
    SCENE_DATA(float, ySpeed, 120)
    SCENE_DATA(float, yMinLimit, -20)
    SCENE_DATA(float, yMaxLimit, 80)
    SCENE_DATA(float, yaw)
    SCENE_DATA(float, pitch)

    STATE(QVector3D, cameraPosition)
    STATE(QQuaternion, cameraRotation)

public:
    void UpdatePosition(QVector2D inputDiff);
    static float ClampAngle(float angle, float min, float max);

private:
    void OnFirstFrame() override;
    void OnScreenOrientationChange() { UpdatePosition({}); }
};
