/*
 * Models the things that stand about the yard, each as a series of solids added to the caller's
 * PropBuilder. Measures are in metres from the prop's own origin, with the floor at height 0, and
 * the builder's placement decides where they end up. Parts that touch mostly overlap or stand out
 * by a centimetre or two, because faces in the same plane would flicker. Heights are written out
 * as numbers, so whoever changes one part has to move what rests on it.
 */
#include "workshop/environment/Props.h"

#include <cmath>
#include <numbers>

namespace {

// Plain red, green and blue; the builder does not read the alpha byte.
constexpr QRgb BLUE = 0x3f6485, BRICK = 0x8a5a44, CANVAS = 0xb0a37c, DARK = 0x2c2e30, DARK_WOOD = 0x6b4a2c,
               GLASS = 0x8fb4c0, IRON = 0x565c61, LEAVES = 0x56702f, LIGHT = 0xfff0b8, NEEDLES = 0x35532f,
               OLIVE = 0x596239, RED = 0xa83a2a, RUST = 0x80523a, SLATE = 0x46525c, TIN = 0x7f8880,
               WOOD = 0xa67c48, YELLOW = 0xcf9a24;
constexpr std::array BOTH_SIDES{-1.f, 1.f};

void Upright(PropBuilder& build, QVector3D foot, float radius, float height, QRgb color)
{
    build.Round(foot, foot + QVector3D(0, height, 0), radius, radius, color);
}

void Crate(PropBuilder& build, QVector3D foot, QVector3D size, QRgb color)
{
    build.Block(foot, size, color);
    // The bands stand out 2 cm at the top, front and back. On a crate 1.1 m wide they sit about
    // 0.4 m from the middle.
    for (const float side : BOTH_SIDES)
        build.Block(foot + QVector3D(side * size.x() * 0.36f, 0, 0),
                    {0.08f, size.y() + 0.02f, size.z() + 0.04f}, DARK_WOOD);
    build.Block(foot + QVector3D(0, size.y() * 0.4f, 0),
                {size.x() * 0.35f, size.y() * 0.25f, size.z() + 0.02f}, CANVAS);
}

void Drum(PropBuilder& build, QVector3D foot, QRgb color)
{
    Upright(build, foot, 0.29f, 0.88f, color);
    // The hoops are 1.5 cm wider than the drum, or they would vanish inside it.
    for (const float height : {0.27f, 0.58f})
        Upright(build, foot + QVector3D(0, height, 0), 0.305f, 0.035f, DARK);
}

// Four legs under a rectangle, spread at the feet.
void Legs(PropBuilder& build, QVector3D corner, float spread, float thickness, QRgb color)
{
    for (const float x : BOTH_SIDES)
        for (const float z : BOTH_SIDES) {
            // The corner is mirrored in x and z, while its height is kept.
            const QVector3D top = corner * QVector3D(x, 1, z);
            // Only z spreads: a top at 0.05 with a spread of 0.85 puts the foot at 0.9.
            build.Beam({top.x(), 0, top.z() + z * spread}, top, thickness, color);
        }
}

} // namespace

void Props::Bench(PropBuilder& build)
{
    // The legs end at 0.85, where the worktop begins.
    Legs(build, {0.9f, 0.85f, 0.3f}, 0, 0.08f, DARK_WOOD);
    build.Block({0, 0.85f, 0}, {2.1f, 0.08f, 0.8f}, WOOD);
    build.Block({0, 0.25f, 0}, {1.9f, 0.04f, 0.6f}, DARK_WOOD);
    build.Block({0, 0.93f, -0.38f}, {2.1f, 0.75f, 0.04f}, OLIVE);
    // Each tool starts 3 cm higher and is 3 cm shorter than the last, so all their tops line up at
    // 1.55.
    for (float tool = 0; tool < 7; ++tool)
        build.Block({-0.8f + tool * 0.26f, 1.1f + tool * 0.03f, -0.35f}, {0.05f, 0.45f - tool * 0.03f, 0.03f},
                    TIN);
    build.Block({-0.75f, 0.93f, 0.25f}, {0.18f, 0.2f, 0.32f}, BLUE);
    build.Block({0.45f, 0.93f, 0.05f}, {0.5f, 0.2f, 0.24f}, RED, 15);
    // Stands on the shelf, whose top is at 0.25 + 0.04.
    build.Block({-0.3f, 0.29f, 0}, {0.6f, 0.3f, 0.4f}, OLIVE);
}

void Props::Crates(PropBuilder& build)
{
    Crate(build, {-0.55f, 0, 0}, {1.1f, 0.75f, 0.9f}, WOOD);
    Crate(build, {0.6f, 0, 0.1f}, {1, 0.55f, 0.8f}, OLIVE);
    // The crate below is 0.75 high, but its bands reach 0.77.
    Crate(build, {-0.4f, 0.77f, 0}, {0.8f, 0.5f, 0.65f}, WOOD);
    Crate(build, {0.3f, 0, 0.85f}, {0.9f, 0.28f, 0.4f}, OLIVE);
}

void Props::Drums(PropBuilder& build)
{
    // The three centres are about 0.66 m apart, which leaves room for hoops 0.61 m across.
    Drum(build, {-0.33f, 0, 0}, RED);
    Drum(build, {0.33f, 0, -0.1f}, OLIVE);
    Drum(build, {0.08f, 0, 0.52f}, BLUE);
}

void Props::Fence(PropBuilder& build, float length)
{
    build.Block({}, {length, 1.1f, 0.25f}, BRICK);
    build.Block({0, 1.1f, 0}, {length, 0.08f, 0.34f}, CANVAS);
    // A pillar at one end only, so that sections set in a row get one at each joint.
    build.Block({length / 2, 0, 0}, {0.5f, 1.45f, 0.5f}, BRICK);
}

void Props::Fir(PropBuilder& build)
{
    build.Beam({}, {0, 1, 0}, 0.25f, DARK_WOOD);
    // Each cone starts below the tip of the one before: the second at 1.8, under a tip at 2.7.
    for (float tier = 0; tier < 3; ++tier)
        build.Round({0, 0.8f + tier, 0}, {0, 2.7f + tier * 0.9f, 0}, 1.4f - tier * 0.33f, 0, NEEDLES, 6);
}

void Props::Oak(PropBuilder& build)
{
    build.Beam({}, {0, 1.4f, 0}, 0.3f, DARK_WOOD);
    // The crown's three pieces meet at equal radii, 1.7 and then 1.25, and so form one outline.
    build.Round({0, 1.2f, 0}, {0, 2.1f, 0}, 0.9f, 1.7f, LEAVES, 7);
    build.Round({0, 2.1f, 0}, {0, 3.2f, 0}, 1.7f, 1.25f, LEAVES, 7);
    build.Round({0, 3.2f, 0}, {0, 3.8f, 0}, 1.25f, 0.3f, LEAVES, 7);
}

void Props::Gantry(PropBuilder& build)
{
    // The legs run 5 cm into the girder, which starts at 3.25.
    Legs(build, {2.1f, 3.3f, 0.05f}, 0.85f, 0.15f, YELLOW);
    build.Block({0, 3.25f, 0}, {4.8f, 0.3f, 0.22f}, YELLOW);
    for (const float side : BOTH_SIDES) {
        build.Block({side * 2.1f, 0, 0}, {0.22f, 0.18f, 2.1f}, DARK);
        // At this height the slanting legs are about 0.54 from the middle, so the bar reaches
        // both.
        build.Beam({side * 2.1f, 1.4f, -0.55f}, {side * 2.1f, 1.4f, 0.55f}, 0.1f, YELLOW);
        build.Beam({side * 2.1f, 2.5f, 0}, {side * 1.3f, 3.3f, 0}, 0.1f, YELLOW);
        // The slings end at 1.7, the top of the hanging crate: 1.15 + 0.55.
        build.Beam({0.5f, 2.2f, 0}, {0.5f + side * 0.4f, 1.7f, 0}, 0.03f, DARK);
    }
    build.Block({0.5f, 2.95f, 0}, {0.45f, 0.4f, 0.34f}, RED);
    build.Beam({0.5f, 2.2f, 0}, {0.5f, 3, 0}, 0.05f, DARK);
    Crate(build, {0.5f, 1.15f, 0}, {1, 0.55f, 0.7f}, WOOD);
}

// An arched hall, open to the yard.
void Props::Hangar(PropBuilder& build)
{
    constexpr int PANELS = 10;
    constexpr float HALF_WIDTH = 4.2f, HEIGHT = 4, DEPTH = 8;
    const auto arch = [](int panel, float z) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(panel) / PANELS;
        // The sine of pi can come out just below 0 in floats, and a fractional power of that would
        // be NaN, hence the abs. The exponent makes the flanks steeper: the first joint is at
        // about 1.56 m instead of 1.24.
        return QVector3D(HALF_WIDTH * std::cos(angle), HEIGHT * std::pow(std::abs(std::sin(angle)), 0.8f), z);
    };
    // Gathers the arch's joints from right to left, which makes the wall face the yard.
    std::vector<QVector3D> backWall{arch(0, -DEPTH)};
    for (int panel = 0; panel < PANELS; ++panel) {
        const std::vector roof{arch(panel, 0), arch(panel, -DEPTH), arch(panel + 1, -DEPTH),
                               arch(panel + 1, 0)};
        build.Face(roof, panel % 2 ? OLIVE : 0x525a35);
        // A face has one side only, so the ceiling is the same panel in reverse.
        build.Face({roof.rbegin(), roof.rend()}, 0x4a4c40);
        // The rib at the opening is thicker and lighter than the two inside.
        for (const float z : {0.f, -DEPTH / 3, -DEPTH * 2 / 3})
            build.Beam(arch(panel, z), arch(panel + 1, z), z == 0 ? 0.3f : 0.14f, z == 0 ? CANVAS : IRON);
        backWall.push_back(arch(panel + 1, -DEPTH));
    }
    build.Face(backWall, 0x3c3c34);
    build.Block({0, 0, -DEPTH / 2}, {HALF_WIDTH * 2, 0.03f, DEPTH}, 0x403f3a);
    // Centred on the back wall, so half the thickness shows inside.
    for (const float x : {-1.7f, 0.f, 1.7f})
        build.Block({x, 1.7f, -DEPTH}, {1.2f, 0.9f, 0.1f}, LIGHT);
    Crate(build, {-2.3f, 0, -2}, {1.6f, 1.2f, 1.2f}, WOOD);
    Crate(build, {2, 0, -3}, {2, 1, 1.2f}, OLIVE);
    Drum(build, {2.9f, 0, -1}, RED);
}

void Props::Lamp(PropBuilder& build)
{
    build.Block({}, {0.3f, 0.3f, 0.3f}, IRON);
    build.Beam({}, {0, 3.6f, 0}, 0.09f, DARK);
    build.Beam({0, 3.5f, 0}, {0, 3.7f, 0.8f}, 0.06f, DARK);
    // The shade widens downwards, and the light below it fills part of its opening.
    build.Round({0, 3.45f, 0.8f}, {0, 3.7f, 0.8f}, 0.34f, 0.06f, OLIVE);
    build.Round({0, 3.28f, 0.8f}, {0, 3.45f, 0.8f}, 0.08f, 0.17f, LIGHT);
}

void Props::Plates(PropBuilder& build)
{
    for (const float side : BOTH_SIDES)
        build.Block({side * 0.55f, 0, 0}, {0.12f, 0.12f, 1.1f}, WOOD);
    for (int plate = 0; plate < 4; ++plate) {
        const auto level = static_cast<float>(plate);
        // Each plate lies 5 cm higher, is 12 cm narrower and turns 4 degrees further, from -5 to
        // 7.
        build.Block({0, 0.12f + level * 0.05f, 0}, {1.7f - level * 0.12f, 0.05f, 0.9f},
                    plate % 2 ? IRON : RUST, level * 4 - 5);
    }
}

// A brick workshop with a tin roof and a chimney.
void Props::Shed(PropBuilder& build)
{
    // The middle is at -2 with a depth of 4, which puts the front wall at z = 0.
    build.Block({0, 0, -2}, {8, 2.7f, 4}, BRICK);
    for (const float side : BOTH_SIDES) {
        // Mirrors x and z together. That is a half turn, so the corners keep their order and the
        // faces still look outwards.
        const auto at = [side](float x, float y, float z) { return QVector3D(x * side, y, z * side - 2); };
        // The roof overhangs the walls by 0.3 m, and its eaves hang lower than the wall's top.
        build.Face({at(-4.3f, 2.6f, 2.3f), at(4.3f, 2.6f, 2.3f), at(4.3f, 3.9f, 0), at(-4.3f, 3.9f, 0)},
                   IRON);
        build.Face({at(4, 2.7f, 2), at(4, 2.7f, -2), at(4, 3.85f, 0)}, BRICK);
        for (const float x : {1.8f, 3.1f}) {
            build.Block({side * x, 1, 0}, {1, 1.2f, 0.06f}, CANVAS);
            // Two panes of 0.38 at 0.22 from the middle leave a bar of 6 cm between them.
            for (const float pane : BOTH_SIDES)
                build.Block({side * x + pane * 0.22f, 1.08f, 0}, {0.38f, 1.04f, 0.1f}, GLASS);
        }
        build.Block({side * 0.48f, 0, 0}, {0.92f, 2.2f, 0.1f}, OLIVE);
    }
    // Starts inside the roof, so that no gap shows at the slope.
    build.Round({2.8f, 2.7f, -3}, {2.8f, 6, -3}, 0.45f, 0.3f, BRICK, 8);
}

void Props::Signboard(PropBuilder& build)
{
    // The front of the board is at z = -0.02, and the posts stand behind it.
    build.Block({0, 1.44f, -0.06f}, {2.52f, 1.32f, 0.08f}, DARK_WOOD);
    for (const float side : BOTH_SIDES)
        build.Block({side * 0.95f, 0, -0.15f}, {0.11f, 2.6f, 0.11f}, DARK_WOOD);
}

void Props::SpareWheels(PropBuilder& build)
{
    for (const QVector3D foot :
         {QVector3D(0, 0, 0), {0.04f, 0.17f, 0.02f}, {-0.02f, 0.34f, 0.04f}, {0.75f, 0, 0.25f}}) {
        // Tyre, rim and hub share a foot; the narrower the part, the taller it is, or the wider
        // one would hide it. Wheels are stacked 0.17 apart.
        Upright(build, foot, 0.36f, 0.15f, DARK);
        Upright(build, foot, 0.27f, 0.16f, OLIVE);
        Upright(build, foot, 0.08f, 0.2f, IRON);
    }
}

void Props::ToolChest(PropBuilder& build)
{
    Legs(build, {0.3f, 0.1f, 0.16f}, 0, 0.08f, DARK);
    build.Block({0, 0.1f, 0}, {0.75f, 0.6f, 0.45f}, RED);
    build.Block({0, 0.7f, 0}, {0.8f, 0.03f, 0.5f}, DARK);
    // The strips are 3 cm deeper than the chest and so show on front and back.
    for (const float height : {0.22f, 0.4f, 0.58f})
        build.Block({0, height, 0}, {0.5f, 0.025f, 0.48f}, TIN);
    Upright(build, {0.2f, 0.73f, 0}, 0.06f, 0.14f, YELLOW);
}

void Props::WaterTower(PropBuilder& build)
{
    Legs(build, {0.8f, 3.6f, 0.7f}, 0.4f, 0.14f, IRON);
    // The braces cross on one side and lean with the legs, from 1.05 below to 0.72 above.
    for (const float side : BOTH_SIDES)
        build.Beam({side * 0.8f, 0.3f, 1.05f}, {-side * 0.8f, 3.4f, 0.72f}, 0.06f, IRON);
    Upright(build, {0, 3.6f, 0}, 1.25f, 1.6f, RUST);
    // The roof juts out 0.15 m over the tank.
    build.Round({0, 5.2f, 0}, {0, 5.8f, 0}, 1.4f, 0, TIN);
}

// Gas bottles on a barrow.
void Props::Welder(PropBuilder& build)
{
    build.Block({0, 0.05f, 0}, {0.56f, 0.05f, 0.34f}, DARK);
    build.Block({0, 0.65f, 0}, {0.52f, 0.04f, 0.25f}, DARK);
    for (const float side : BOTH_SIDES) {
        const float x = side * 0.13f;
        const QRgb color = side > 0 ? BLUE : RED;
        Upright(build, {x, 0.1f, 0}, 0.11f, 0.85f, color);
        build.Round({x, 0.95f, 0}, {x, 1.07f, 0}, 0.11f, 0.03f, color);
        build.Block({x, 1.07f, 0}, {0.06f, 0.08f, 0.06f}, YELLOW);
        // The wheel's radius equals its height, so it just touches the floor.
        build.Round({side * 0.29f, 0.16f, -0.1f}, {side * 0.35f, 0.16f, -0.1f}, 0.16f, 0.16f, DARK);
    }
}

void Props::Trestle(PropBuilder& build, float width, float height)
{
    constexpr float BAR = 0.09f;
    // The bar's thickness is taken off, so that its top lies exactly at the given height.
    Legs(build, {width / 2 - BAR, height - BAR, 0.02f}, 0.2f, 0.06f, SLATE);
    build.Block({0, height - BAR, 0}, {width, BAR, 0.14f}, SLATE);
}

void Props::Jack(PropBuilder& build, float height)
{
    // The body takes 60 percent of a low jack, 0.18 of 0.3, and stops growing at 0.28.
    const float foot = std::min(0.28f, height * 0.6f);
    build.Round({}, {0, foot, 0}, 0.05f + foot / 5, 0.03f, SLATE, 4);
    build.Round({}, {0, height, 0}, 0.02f, 0.02f, TIN, 6);
    // The plate ends at the full height, where the load rests.
    build.Block({0, height - 0.02f, 0}, {0.12f, 0.02f, 0.12f}, DARK);
}
