/*
 * Drives the look of one part: SetShape loads its mesh, icon and growth direction, and the
 * progress methods copy the model's progress into the state that the shader reads. A change of
 * progress also moves the growth edge. Adding to a part starts a short glow that fades frame by
 * frame.
 */
#include "vehicles/look/VehicleMaterial.h"

#include "engine/Engine.h"
#include "vehicles/look/PartIcons.h"

#include <QQuaternion>

namespace {

// Along the longest side, away from the first view so that new work is not hidden, and always somewhat
// upward.
QVector3D RotationFor(QVector3D size)
{
    if (size.y() > std::max(size.x(), size.z()))
        return {-20, 0, 0};
    // The pitch lays the sweep down but leaves about 0.47 of it pointing up. The yaw then picks
    // the side: a part 4 long in x and 1 in z gets 75 and grows mostly along x, otherwise 12 keeps
    // it close to z.
    return {-62, size.x() > 1.5f * size.z() ? 75.f : 12.f, 0};
}

} // namespace

VehicleMaterial::VehicleMaterial(QQuickItem* parent) : Component(parent)
{
    // Whoever sets BuildProgress thus moves the edge as well and need not call MoveEdge.
    connect(this, &VehicleMaterial::BuildProgressChanged, this, &VehicleMaterial::MoveEdge);
}

void VehicleMaterial::SetShape(const VehicleAsset::Part& part)
{
    shape = &part;
    Id = part.number;
    Icon = PartIcons::Add(Engine::Get().qml, part.icon);
    geometry.Show(part);
    const Box bounds = Box::Around(part);
    BoundsCenter = bounds.Center();
    BoundsExtends = bounds.Size() / 2;
    // This measures the mesh through the stored shape, so the shape must be set by now.
    SetBuildRotation(RotationFor(bounds.Size()));
}

void VehicleMaterial::SetBuildRotation(QVector3D degrees)
{
    buildRotation = degrees;
    growthDirection = QQuaternion::fromEulerAngles(degrees) * QVector3D(0, 1, 0);
    growth = PartGrowth(*shape, growthDirection);
    // Turning the direction leaves BuildProgress as it was, so no change signal would move the
    // edge.
    MoveEdge();
}

void VehicleMaterial::UpdateProgress()
{
    BuildProgress = Model->Progress();
}

void VehicleMaterial::UpdateProgressWithAnimation()
{
    UpdateProgress();
    // Two fades running at once would both lower the glow and end it too soon.
    StopRoutine(fade);
    fade = StartRoutine(FadeAnimation());
    grown();
}

void VehicleMaterial::ResetProgress()
{
    BuildProgress = 0;
    GlowStrength = 0;
}

// Hiding ends the fade, which must not leave the part glowing.
void VehicleMaterial::OnDisable()
{
    GlowStrength = 0;
}

Routine VehicleMaterial::FadeAnimation()
{
    GlowStrength = 1;
    while (GlowStrength > 0) {
        // A frame of a fifth of FADE_DURATION takes off 0.2. Stopping at zero ends the loop
        // without a negative glow.
        GlowStrength = std::max(0.f, GlowStrength - FrameTime() / FADE_DURATION);
        co_await NextFrame();
    }
}
