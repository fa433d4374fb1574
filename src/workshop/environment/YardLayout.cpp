/*
 * Turns the size of a vehicle into a set of rings around the middle, and places everything by a
 * bearing and a distance from one of them. The constructor fixes the radii, and the other methods
 * only read them, so they may be called in any order. AddProps and AddSurroundings are separate so
 * that a caller can take the mesh of the props alone before the landscape joins it.
 */
#include "workshop/environment/YardLayout.h"

#include "engine/chance/Chance.h"
#include "workshop/environment/Props.h"

#include <QtMath>

#include <span>

namespace {

struct Placement {
    void (*prop)(PropBuilder&);
    // Degrees from the vehicle's nose. The first view looks towards 220.
    float bearing;
    // Metres beyond its ring.
    float offset;
    // Degrees away from facing the middle.
    float turn = 0;
};

// Low things, just outside the painted circle.
constexpr Placement AT_HAND[] = {
    {Props::ToolChest, 256, 1.9f, 15}, {Props::Welder, 184, 2.4f, -20},   {Props::SpareWheels, 128, 1.6f},
    {Props::Plates, 305, 1.9f, 10},    {Props::ToolChest, 85, 1.7f, -25}, {Props::SpareWheels, 345, 2},
};

// Tall things, beyond the camera's path.
constexpr Placement AT_THE_EDGE[] = {
    {Props::Hangar, 240, 4.5f}, {Props::Gantry, 219, 2, 12},     {Props::Crates, 250, 0.4f, 20},
    {Props::Drums, 228, 0.5f},  {Props::Bench, 178, 0.6f},       {Props::Lamp, 186, 1.5f},
    {Props::Drums, 165, 0.8f},  {Props::Shed, 150, 4},           {Props::Crates, 135, 0.6f, -15},
    {Props::Lamp, 118, 1},      {Props::Plates, 105, 0.3f},      {Props::WaterTower, 98, 4.5f},
    {Props::Drums, 66, 0.6f},   {Props::Hangar, 45, 4.5f},       {Props::Bench, 22, 0.6f},
    {Props::Lamp, 8, 1},        {Props::Gantry, 350, 2, -10},    {Props::Crates, 335, 0.5f, 30},
    {Props::Shed, 305, 4},      {Props::Drums, 295, 0.5f},       {Props::Bench, 275, 0.6f},
    {Props::Lamp, 264, 1.2f},   {Props::Crates, 193, 3.5f, -10},
};

constexpr float SIGN_BEARINGS[] = {203, 83, 323};
constexpr float SKY_RADIUS = 300;

// Bearings start at +Z and turn towards +X, hence the sine for x: a bearing of 90 at radius 5
// gives (5, 0, 0).
QVector3D At(float bearing, float radius, float height = 0)
{
    const float angle = qDegreesToRadians(bearing);
    return {radius * std::sin(angle), height, radius * std::cos(angle)};
}

void Place(PropBuilder& build, std::span<const Placement> placements, float ring)
{
    for (const auto& [prop, bearing, offset, turn] : placements) {
        // A prop's front is towards +Z, so its bearing plus 180 makes it face the middle: one at
        // 90 stands on +X and is turned by 270.
        build.MoveTo(At(bearing, ring + offset), bearing + 180 + turn);
        prop(build);
    }
}

// A band all the way round, between two circles given by radius and height, that faces up and inward.
void AddBand(PropBuilder& build, QPointF inner, QPointF outer, QRgb color)
{
    constexpr float STEP = 15;
    const auto on = [](QPointF circle, float bearing) {
        return At(bearing, static_cast<float>(circle.x()), static_cast<float>(circle.y()));
    };
    for (float bearing = 0; bearing < 360; bearing += STEP)
        build.Face(
            {on(inner, bearing), on(outer, bearing), on(outer, bearing + STEP), on(inner, bearing + STEP)},
            color);
}

} // namespace

// Each radius builds on those before it, so the order matters. A vehicle 2 wide, 1.5 high and 5
// long gets a circle of 2.52, a view distance of 6.25, an edge of 9.25, an extent of 14.75 and
// signs at scale 1.2.
YardLayout::YardLayout(const Box& vehicle)
{
    const QVector3D size = vehicle.Size();
    circleRadius = 0.36f * size.z() + 0.36f * size.x();
    viewDistance = 0.76f * size.z() + 0.6f * size.x() + 0.7f * size.y() + 0.2f;
    // Keeps the tall things' ring from falling inside the camera's distance. The second term is
    // the larger up to a view distance of 13.75, and the first beyond it.
    edgeRadius = std::max(viewDistance, 5.5f + 0.6f * viewDistance);
    // The largest offset in AT_THE_EDGE is 4.5, so a greater one needs this margin checked, as the
    // fence stands only 5 beyond the edge.
    extent = edgeRadius + 5.5f;
    signScale = 0.1f * (viewDistance + edgeRadius) - 0.35f;
}

QList<QVector3D> YardLayout::Signs() const
{
    QList<QVector3D> signs;
    // The height that At passes through carries the turn here, and AddProps takes it out again.
    for (const float bearing : SIGN_BEARINGS)
        signs.append(At(bearing, edgeRadius + 0.5f, bearing + 180));
    return signs;
}

void YardLayout::AddProps(PropBuilder& build) const
{
    Place(build, AT_HAND, circleRadius);
    Place(build, AT_THE_EDGE, edgeRadius);
    for (const QVector3D sign : Signs()) {
        build.MoveTo({sign.x(), 0, sign.z()}, sign.y(), signScale);
        Props::Signboard(build);
    }
}

void YardLayout::AddSurroundings(PropBuilder& build) const
{
    constexpr QRgb GRASS = 0x626e38, HILL = 0x4f6340;
    constexpr float WALL_STEP = 15;
    for (float bearing = WALL_STEP / 2; bearing < 360; bearing += WALL_STEP) {
        // Leaves an opening at each hangar: the one at 240 drops the panels at 232.5 and 247.5.
        const auto standsInTheWay = [&](const Placement& placement) {
            return placement.prop == Props::Hangar && std::abs(placement.bearing - bearing) < WALL_STEP;
        };
        if (std::ranges::any_of(AT_THE_EDGE, standsInTheWay))
            continue;
        build.MoveTo(At(bearing, extent - 0.5f), bearing);
        // The length of a side of a 24-sided ring that touches the fence's radius, so neighbours
        // meet at their ends. A radius of 14.25 gives panels of about 3.75.
        Props::Fence(build, 2 * (extent - 0.5f) * std::tan(qDegreesToRadians(WALL_STEP / 2)));
    }

    // The landscape is the same in every game.
    Chance chance(7);
    // Trees and hills draw from one sequence, so one draw more or less changes all that come after
    // it.
    for (float bearing = 0; bearing < 360; bearing += chance.Range(3.f, 8.f)) {
        const float radius = extent + chance.Range(10.f, 40.f);
        build.MoveTo(At(bearing, radius), bearing * 7, chance.Range(0.8f, 1.3f));
        chance.Range(0.f, 1.f) < 0.6f ? Props::Fir(build) : Props::Oak(build);
    }
    // Back to the middle, from where the hills, the ground and the sky are measured.
    build.MoveTo({});
    for (float bearing = 0; bearing < 360; bearing += chance.Range(14.f, 26.f)) {
        const float radius = chance.Range(120.f, 190.f);
        build.Round(At(bearing, radius), At(bearing, radius, chance.Range(3.f, 8.f)), 50, 9, HILL, 7);
    }

    // The ground lies a little under the concrete.
    AddBand(build, {extent - 1, -0.03}, {60, -0.03}, GRASS);
    AddBand(build, {60, -0.03}, {SKY_RADIUS, -0.03}, GRASS);
    // The sky begins below the grass, so that no gap shows between them at the horizon.
    QPointF below(SKY_RADIUS, -1);
    for (const double elevation : {4, 8, 13, 45, 90}) {
        const double angle = qDegreesToRadians(elevation);
        // Each band starts where the last one ended. An elevation of 4 gives a radius of about
        // 299.3 and a height of 20.9, and 90 closes the dome overhead.
        const QPointF above = QPointF(std::cos(angle), std::sin(angle)) * SKY_RADIUS;
        AddBand(build, below, above, 0);
        below = above;
    }
}
