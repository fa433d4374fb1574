#include "workshop/camera/NewCameraController.h"

#include "vehicles/loading/VehicleDownloader.h"
#include "vehicles/look/ProgressController.h"

#include <cmath>

namespace {

constexpr float MAX_PITCH = 89;
// Of the lens, for what must be in view: the signs a little short of its edges, the part well inside them.
constexpr float SIGN_MARGIN = 0.9f;
constexpr float PART_MARGIN = 0.7f;
constexpr float BACKING_OFF = 1.15f;

std::optional<Box> BoundsOfParts(const QQuickItem& item)
{
    std::optional<Box> bounds;
    if (const auto* part = qobject_cast<const VehicleMaterial*>(&item))
        bounds = part->Bounds();
    for (const VehicleMaterial* part : item.findChildren<VehicleMaterial*>())
        bounds = part->Bounds().United(bounds.value_or(part->Bounds()));
    return bounds;
}

} // namespace

void NewCameraController::OnCreate()
{
    angles = {initYaw, initPitch};
    current.rotation = angles.Rotation();
    current.origin = defaultOrigin;
    current.position = defaultOrigin - ForwardOf(current.rotation) * defaultOrbitDistance;
    ShowPose();

    if (VehicleDownloader* downloader = VehicleDownloader::Instance())
        Listen(downloader->OnVehicleChanging, &NewCameraController::ResetToDefaultPosition);
    // The scene fits the home view to each vehicle.
    for (const auto changed :
         {&NewCameraController::defaultOriginChanged, &NewCameraController::defaultOrbitDistanceChanged})
        connect(this, changed, this, [this] {
            if (IsInHomeView())
                SetHomeView(true);
        });
}

bool NewCameraController::IsInHomeView() const
{
    const auto* component = qobject_cast<const Component*>(targetObj.data());
    return !targetObj || (component && component->IsDestroyed());
}

void NewCameraController::SetHomeView(bool force)
{
    if (!force && IsInHomeView())
        return;
    targetObj.clear();
    GlideTo(defaultOrigin, defaultOrbitDistance);
}

void NewCameraController::ResetToDefaultPosition()
{
    angles = {initYaw, initPitch};
    current.rotation = angles.Rotation();
    // Left where it was, the camera could glide home through the vehicle.
    current.position = current.origin - ForwardOf(current.rotation) * distance;
    ShowPose();
    SetHomeView(true);
}

void NewCameraController::SetTarget(QQuickItem* nextTargetObj)
{
    if (!viewZoomEnabled || nextTargetObj == targetObj)
        return;
    if (!nextTargetObj)
        return SetHomeView(false);
    targetObj = nextTargetObj;
    if (const std::optional<Box> bounds = BoundsOfParts(*nextTargetObj)) {
        // Farther off, if the signs cannot be seen over the part from close by.
        float fitting =
            std::max(minDistance, std::min(bounds->Size().length() * distanceFactor, maxDistance));
        std::optional<float> lift;
        while (!(lift = LiftToShowSigns(bounds->Center(), fitting, *bounds)) && fitting < maxDistance)
            fitting = std::min(fitting * BACKING_OFF, maxDistance);
        GlideTo(bounds->Center() + QVector3D(0, lift.value_or(0), 0), fitting);
    }
}

void NewCameraController::Orbit(QVector2D inputVec)
{
    if (isTweening)
        return;
    angles.yaw = std::fmod(angles.yaw + inputVec.x(), 360.f);
    angles.pitch = std::clamp(angles.pitch - inputVec.y(), 0.f, MAX_PITCH);
    current.rotation = angles.Rotation();
    current.position = current.origin - ForwardOf(current.rotation) * distance;
    ShowPose();
}

void NewCameraController::GlideTo(QVector3D origin, float newDistance)
{
    distance = newDistance;
    TweenCoords(origin, origin - ForwardOf(current.rotation) * distance, current.rotation);
}

// Close to a low part, the view drops below the signs. It rises until the top of each sign that lies ahead is
// in view, if it can do so without losing the part's foot.
std::optional<float> NewCameraController::LiftToShowSigns(QVector3D origin, float newDistance,
                                                          const Box& part) const
{
    const QVector3D forward = ForwardOf(current.rotation);
    const QVector3D up = current.rotation.rotatedVector({0, 1, 0});
    const QVector3D right = current.rotation.rotatedVector({1, 0, 0});
    const QVector3D eye = origin - forward * newDistance;
    // A lift of h takes h times these from a point's height in the view and from its distance ahead.
    const float upward = up.y();
    const float onward = forward.y();

    float lift = 0;
    const float top = lensTop * SIGN_MARGIN;
    for (const QVector3D& foot : signs) {
        const QVector3D toSign = QVector3D(foot.x(), signTop, foot.z()) - eye;
        const float ahead = QVector3D::dotProduct(toSign, forward);
        if (ahead <= 0 || std::abs(QVector3D::dotProduct(toSign, right)) > lensSide * ahead)
            continue;
        const float height = QVector3D::dotProduct(toSign, up);
        lift = std::max(lift, (height - top * ahead) / (upward - top * onward));
    }

    const QVector3D toFoot = QVector3D(part.Center().x(), part.min.y(), part.Center().z()) - eye;
    const float bottom = -lensBottom * PART_MARGIN;
    const float most = (QVector3D::dotProduct(toFoot, up) - bottom * QVector3D::dotProduct(toFoot, forward)) /
                       (upward - bottom * onward);
    if (lift > most)
        return std::nullopt;
    return lift;
}

void NewCameraController::TweenCoords(QVector3D origin, QVector3D position, QQuaternion rotation)
{
    start = current;
    target = {origin, position, rotation};
    t = 0;
    isTweening = true;
}

void NewCameraController::OnFrame()
{
    if (!isTweening)
        return;
    isTweening = t < 1;
    t = std::min(1.f, t + FrameTime() / tweenDuration);
    const float share = std::clamp(static_cast<float>(interpolationCurve.valueForProgress(t)), 0.f, 1.f);
    current = {start.origin + (target.origin - start.origin) * share,
               start.position + (target.position - start.position) * share,
               QQuaternion::nlerp(start.rotation, target.rotation, share)};
    ShowPose();
}

void NewCameraController::ShowPose()
{
    cameraPosition = PositionOutsideVehicle();
    cameraRotation = current.rotation;
}

// A small part deep in the hull would draw the camera inside; it backs away along its line of sight instead.
QVector3D NewCameraController::PositionOutsideVehicle() const
{
    const VehicleMaterialController* vehicle = ProgressController::Vehicle();
    if (!vehicle)
        return current.position;
    const QVector3D back = -ForwardOf(current.rotation);
    float wayOut = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toSide = back[axis] > 0 ? vehicle->Bounds().max[axis] - current.position[axis]
                                            : current.position[axis] - vehicle->Bounds().min[axis];
        if (back[axis] != 0)
            wayOut = std::min(wayOut, (toSide + clearance) / std::abs(back[axis]));
    }
    return current.position + back * std::max(wayOut, 0.f);
}
