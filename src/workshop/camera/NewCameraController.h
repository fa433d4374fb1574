#pragma once

#include "engine/scene/Scene.h"
#include "vehicles/look/Box.h"
#include "workshop/camera/OrbitAngles.h"

#include <QEasingCurve>
#include <QVector2D>

// Orbits the workshop's camera around the vehicle, or around the part that was last bought.
class NewCameraController : public Component, public Single<NewCameraController> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(float, initYaw)
    SCENE_DATA(float, initPitch)
    SCENE_DATA(float, tweenDuration, 0.5f)
    SCENE_DATA(QEasingCurve, interpolationCurve)
    SCENE_DATA(float, defaultOrbitDistance, 5)
    SCENE_DATA(QVector3D, defaultOrigin, 0, 0.75f, 0)
    SCENE_DATA(float, distanceFactor, 2)
    // The limits of the distance from a part.
    SCENE_DATA(float, minDistance)
    SCENE_DATA(float, maxDistance, 1000)
    // How far the camera stays from the box around the vehicle.
    SCENE_DATA(float, clearance)
    // The lens: how far the free view reaches above, below and to each side of its line, one unit ahead.
    SCENE_DATA(float, lensTop, 1)
    SCENE_DATA(float, lensBottom, 1)
    SCENE_DATA(float, lensSide, 1)
    // The feet of the signs that show the progress, and the height of their tops, which a close-up keeps in
    // view.
    SCENE_DATA(QList<QVector3D>, signs)
    SCENE_DATA(float, signTop)

    STATE(QVector3D, cameraPosition)
    STATE(QQuaternion, cameraRotation)

public:
    bool IsInHomeView() const;
    // Keeps the direction of the view.
    void SetHomeView(bool force);
    void ResetToDefaultPosition();
    // Glides to the parts at and below the item; null goes home.
    void SetTarget(QQuickItem* nextTargetObj);
    // One degree for each unit; y points up.
    void Orbit(QVector2D inputVec);
    void TweenCoords(QVector3D origin, QVector3D position, QQuaternion rotation);

    bool viewZoomEnabled = true;

private:
    struct Pose {
        QVector3D origin;
        QVector3D position;
        QQuaternion rotation;
    };

    void OnCreate() override;
    void OnFirstFrame() override { SetHomeView(true); }
    void OnFrame() override;

    void GlideTo(QVector3D origin, float newDistance);
    std::optional<float> LiftToShowSigns(QVector3D origin, float newDistance, const Box& part) const;
    void ShowPose();
    QVector3D PositionOutsideVehicle() const;

    OrbitAngles angles;
    float distance = 1;
    QPointer<QQuickItem> targetObj;

    Pose current;
    Pose start;
    Pose target;
    bool isTweening = false;
    float t = 0;
};
