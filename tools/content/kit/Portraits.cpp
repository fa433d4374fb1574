#include "content/kit/Portraits.h"

#include "content/render/Renderer.h"

namespace {

constexpr int VEHICLE_ICON_WIDTH = 384, VEHICLE_ICON_HEIGHT = 256;

// The metres that a battle picture spans. It grows more slowly than the hull, which keeps small vehicles
// readable.
double BattleSpan(double hullLength)
{
    return 4 * std::sqrt(hullLength);
}

// Squeezes what lies ahead of `from` until it ends at `limit`, so that the longest guns fit their picture.
Mesh Shortened(Mesh mesh, double from, double limit)
{
    const double end = std::max(mesh.GetBounds().max.z, limit);
    for (Mesh::Vertex& vertex : mesh.vertices)
        if (vertex.position.z > from)
            vertex.position.z = Mix(from, limit, (vertex.position.z - from) / (end - from));
    return mesh;
}

} // namespace

Image PartIcon(const Model::Part& part)
{
    Mesh mesh = part.sample.triangles.empty() ? part.Whole() : part.sample;
    for (Mesh::Vertex& vertex : mesh.vertices) // Taken out of the vehicle, the part has lost what shaded it.
        vertex.shade = std::sqrt(vertex.shade);
    const Camera camera = Camera::Orbiting(PART_ICON_SIZE, PART_ICON_SIZE, part.iconBearing, 28);
    return Render(mesh, camera.Framing(mesh, 0.94, 0.45), {.brightness = 1.3, .outline = 0.8});
}

Image VehicleIcon(const Model& model)
{
    const Mesh mesh = model.Built();
    const Camera camera = Camera::Orbiting(VEHICLE_ICON_WIDTH, VEHICLE_ICON_HEIGHT, 48, 18);
    return Render(mesh, camera.Framing(mesh, 0.92, 0.45), {.brightness = 1.3, .groundShadow = true});
}

BattlePictures DrawForBattle(const Model& model, int size)
{
    const Mesh hull = model.Fixed();
    const double span = BattleSpan(hull.GetBounds().Size().z);
    const Mesh turret = Shortened(model.Turning(), model.pivot.z + span * 0.2, model.pivot.z + span * 0.49);
    const double muzzle = turret.GetBounds().max.z - model.pivot.z;
    // The pictures are turned in play, so the light comes from nearly overhead.
    const Lighting lighting{.sun = {-0.3, 0.35, 1}, .brightness = 0.95, .outline = 0.85};
    Lighting brighter = lighting;
    brighter.brightness = 1.15;
    return {Render(hull, Camera::Overhead(size, {}, span), lighting),
            Render(turret, Camera::Overhead(size, model.pivot, span), brighter), 0.5 - model.pivot.x / span,
            0.5 - model.pivot.z / span, muzzle / span};
}
