/*
 * Places the camera around the target that belongs to the current screen orientation. The first
 * frame and a change of orientation pass a zero input to UpdatePosition, which leaves yaw alone
 * and recomputes the pose.
 */
#include "workshop/camera/CameraController.h"

#include "engine/Engine.h"

void CameraController::OnFirstFrame()
{
    UpdatePosition({});
    connect(&Engine::Get().stage, &Stage::isLandscapeChanged, this,
            &CameraController::OnScreenOrientationChange);
}

void CameraController::UpdatePosition(QVector2D inputDiff)
{
    const bool isLandscape = Engine::Get().stage.isLandscape;
    const float distance = isLandscape ? landscapeDistance : portraitDistance;
    yaw += distance * xSpeed * inputDiff.x();
    pitch = ClampAngle(pitch - ySpeed * inputDiff.y(), yMinLimit, yMaxLimit);
    cameraRotation = OrbitAngles{yaw, pitch}.Rotation();
    cameraPosition = (isLandscape ? landscapeTarget : portraitTarget) - ForwardOf(cameraRotation) * distance;
}

float CameraController::ClampAngle(float angle, float min, float max)
{
    // One full turn is taken off towards zero before the limits apply: 370 becomes 10, and -370
    // becomes -10.
    if (std::abs(angle) > 360)
        angle -= std::copysign(360.f, angle);
    return std::clamp(angle, min, max);
}
