#include "content/kit/Portraits.h"

#include "content/render/Renderer.h"

namespace {

constexpr int VEHICLE_ICON_WIDTH = 384, VEHICLE_ICON_HEIGHT = 256;

// The metres that a battle picture spans. It grows more slowly than the hull, which keeps small vehicles
// readable.
double BattleSpan(double hullLength)
{
    return 4.3 * std::sqrt(hullLength);
}

} // namespace

Image PartIcon(const Model::Part& part)
{
    const Mesh mesh = part.sample.triangles.empty() ? part.Whole() : part.sample;
    const Camera camera = Camera::Orbiting(PART_ICON_SIZE, PART_ICON_SIZE, part.iconBearing, 28);
    return Render(mesh, camera.Framing(mesh, 0.94, 0.45), {.brightness = 1.3, .outline = 0.8});
}

Image VehicleIcon(const Model& model)
{
    const Mesh mesh = model.Built();
    const Camera camera = Camera::Orbiting(VEHICLE_ICON_WIDTH, VEHICLE_ICON_HEIGHT, 48, 18);
    return Render(mesh, camera.Framing(mesh, 0.92, 0.45), {.brightness = 1.15, .groundShadow = true});
}

BattlePictures DrawForBattle(const Model& model, int size)
{
    const Mesh hull = model.Fixed(), turret = model.Turning();
    const double muzzle = turret.GetBounds().max.z - model.pivot.z;
    const double span = std::max(BattleSpan(hull.GetBounds().Size().z), 2.04 * muzzle);
    // The pictures are turned in play, so the light comes from nearly overhead.
    const Lighting lighting{.sun = {-0.3, 0.35, 1}, .brightness = 0.95, .outline = 0.85};
    Lighting brighter = lighting;
    brighter.brightness = 1.15;
    return {Render(hull, Camera::Overhead(size, {}, span), lighting),
            Render(turret, Camera::Overhead(size, model.pivot, span), brighter), 0.5 - model.pivot.x / span,
            0.5 - model.pivot.z / span, muzzle / span};
}
