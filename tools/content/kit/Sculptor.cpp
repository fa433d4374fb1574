/*
 * Builds solids out of vertices and triangles appended to a mesh that the Sculptor points to but
 * does not own. Flat shapes go through Face and curved ones through Sheet; both rely on Add, which
 * applies frame and material, and on Join, which winds the triangles. Copies made by In, Within
 * and the like write to the same mesh, which must outlive them all. Indices are worked out from
 * the vertex count, so the vertices of one shape must be added without a break.
 */
#include "content/kit/Sculptor.h"

namespace {

constexpr Vector UNTINTED{1, 1, 1};
// About 42 degrees.
constexpr double SMOOTH_BEND =
    0.74; // The cosine of the sharpest bend in a profile that is shaded as a curve.

} // namespace

std::vector<double> Spread(int count, double from, double to)
{
    std::vector<double> values;
    // Four values from 0 to 360 are 45, 135, 225 and 315. Both ends are left out, so a full circle
    // has no direction twice.
    for (int i = 0; i < count; ++i)
        values.push_back(Mix(from, to, (i + 0.5) / count));
    return values;
}

std::vector<Vector> Spokes(Vector axis, int count)
{
    const Vector u = Perpendicular(axis), v = Cross(Unit(axis), u);
    std::vector<Vector> spokes;
    for (const double angle : Spread(count, 0, 2 * PI))
        spokes.push_back(u * std::cos(angle) + v * std::sin(angle));
    return spokes;
}

Sculptor Sculptor::In(Material other) const
{
    Sculptor copy = *this;
    copy.material = other;
    return copy;
}

Sculptor Sculptor::Finer(double factor) const
{
    Sculptor copy = *this;
    // Factors multiply: Finer(2).Finer(1.5) gives three times the sides.
    copy.fineness *= factor;
    return copy;
}

Sculptor Sculptor::Within(const Frame& inner) const
{
    Sculptor copy = *this;
    // The origin is a place and moves with the outer frame, while the axes are directions and
    // leave its origin out. Axes may be longer or shorter than 1, so after Scaled a later At moves
    // by scaled distances.
    copy.frame = {frame.Point(inner.origin), frame.Direction(inner.x), frame.Direction(inner.y),
                  frame.Direction(inner.z)};
    return copy;
}

Sculptor Sculptor::Turned(double degrees) const
{
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    // At 90 degrees the local z axis becomes +X and the local x axis becomes -Z.
    return Within({.x = {c, 0, -s}, .z = {s, 0, c}});
}

Sculptor Sculptor::Pitched(double degrees) const
{
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    // At 90 degrees the local z axis becomes +Y and the local y axis becomes -Z.
    return Within({.y = {0, c, -s}, .z = {0, s, c}});
}

Sculptor Sculptor::Rolled(double degrees) const
{
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return Within({.x = {c, -s, 0}, .y = {s, c, 0}});
}

Sculptor Sculptor::Scaled(Vector factors) const
{
    // A negative factor mirrors, which Add and Join allow for. A factor of 0 would flatten the
    // frame and leave Add dividing by zero.
    return Within({{}, ACROSS * factors.x, UP * factors.y, AHEAD * factors.z});
}

// Fewer than eight sides are meant to be seen as such, or too small to matter.
std::vector<Vector> Sculptor::Round(Vector axis, int sides) const
{
    // With a fineness of 1.5, the 8 sides of a Rod become 12, while the 6 of a Ball stay 6.
    return Spokes(axis, sides < 8 ? sides : int(std::lround(sides * fineness)));
}

std::uint32_t Sculptor::Add(Vector position, Vector normal, Vector tint) const
{
    // Normals go through the inverse transpose, so that they survive stretching and mirroring.
    const Frame dual{{}, Cross(frame.y, frame.z), Cross(frame.z, frame.x), Cross(frame.x, frame.y)};
    // The divisor is the frame's determinant. Mirroring makes it negative, which turns the cross
    // products back: with x as -X, the dual of y comes out as -Y, and dividing by -1 restores +Y.
    mesh->vertices.push_back({frame.Point(position), Unit(dual.Direction(normal) / Dot(frame.x, dual.x)),
                              material.color * tint, material.painted});
    return mesh->vertices.size() - 1;
}

// The winding follows the normals, which spares every caller from minding it.
void Sculptor::Join(std::uint32_t a, std::uint32_t b, std::uint32_t c) const
{
    const Mesh::Vertex &p = mesh->vertices[a], &q = mesh->vertices[b], &r = mesh->vertices[c];
    const Vector facing = Cross(q.position - p.position, r.position - p.position);
    // A triangle without area has no facing. Dropping it lets shapes shrink to a point, as Ball
    // does at its poles.
    if (Length(facing) < 1e-9)
        return;
    // The sum of the three normals decides, so a single one that leans far over at a rounded edge
    // does not flip the triangle. Normals must be set before joining.
    const bool outward = Dot(facing, p.normal + q.normal + r.normal) > 0;
    mesh->triangles.push_back({a, outward ? b : c, outward ? c : b});
}

void Sculptor::Join(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) const
{
    // The four must go round the quad in order, as it is split from a to c.
    Join(a, b, c);
    Join(a, c, d);
}

void Sculptor::Face(const std::vector<Vector>& corners) const
{
    Vector normal;
    // The cross products of the fan add up to twice the polygon's area along its normal. Fewer
    // than three corners, or all of them on one line, leave nothing to draw.
    for (std::size_t i = 2; i < corners.size(); ++i)
        normal = normal + Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (Length(normal) < 1e-9)
        return;
    const auto first = std::uint32_t(mesh->vertices.size());
    // New vertices are added for each face, so neighbouring faces share no normals and their
    // common edge stays sharp.
    for (const Vector& corner : corners)
        Add(corner, Unit(normal));
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        Join(first, first + i - 1, first + i);
}

void Sculptor::Back(std::vector<Vector> corners) const
{
    constexpr double GAP = 0.012;
    const Vector normal = Unit(Cross(corners[1] - corners[0], corners.back() - corners[0]));
    std::ranges::reverse(corners);
    // Add will stretch this offset with the frame, so it is divided by the length of the x axis
    // first: at a scale of 2, 0.006 here becomes 0.012 in the mesh.
    At(normal * (-GAP / Length(frame.x))).Face(corners);
}

void Sculptor::Sheet(const std::vector<std::vector<Mesh::Vertex>>& rows, bool closed) const
{
    // There must be at least one row, and all rows need the width of the first, since indices are
    // reckoned as row times width plus column.
    const auto first = std::uint32_t(mesh->vertices.size()), width = std::uint32_t(rows.front().size());
    for (const auto& row : rows)
        for (const Mesh::Vertex& vertex : row)
            Add(vertex.position, vertex.normal, vertex.color);
    for (std::uint32_t row = 0; row + 1 < rows.size(); ++row) {
        // With four columns an open sheet has three quads per row; a closed one has a fourth that
        // joins column 3 to column 0.
        for (std::uint32_t column = 0; column + !closed < width; ++column) {
            const std::uint32_t a = first + row * width + column,
                                b = first + row * width + (column + 1) % width;
            Join(a, b, b + width, a + width);
        }
    }
}

void Sculptor::Block(Vector centre, Vector size) const
{
    const double y = size.y / 2, z = size.z / 2;
    At(centre).Prism({{-z, -y}, {z, -y}, {z, y}, {-z, y}}, -size.x / 2, size.x / 2);
}

void Sculptor::Box(Vector centre, Vector size, double bevel) const
{
    // A smallest side of 0.1 gives a bevel of 0.022; from about 0.16 on, it stays at 0.035. A
    // bevel passed in should be less than half the smallest side, or the core turns inside out.
    if (bevel == 0)
        bevel = std::min(0.035, std::min({size.x, size.y, size.z}) * 0.22);
    const Vector core = size / 2 - Vector{bevel, bevel, bevel};
    const Vector axes[] = {ACROSS, UP, AHEAD};

    // Each corner has one vertex on each of its three faces.
    std::uint32_t at[8][3];
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number choose the sides: 1 for x, 2 for y and 4 for z, so corner
        // 5 is at +x, -y, +z.
        const Vector sign{corner & 1 ? 1.0 : -1.0, corner & 2 ? 1.0 : -1.0, corner & 4 ? 1.0 : -1.0};
        for (int axis = 0; axis < 3; ++axis)
            at[corner][axis] = Add(centre + (core + axes[axis] * bevel) * sign, axes[axis] * sign);
        // The three vertices of a corner form the small triangle that cuts it off, eight in all.
        Join(at[corner][0], at[corner][1], at[corner][2]);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // For axis 1, along is 2, du is 4 and dv is 1, so the lower face joins corners 0, 4, 5 and
        // 1, and the upper one adds 2 to each.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3, along = 1 << axis, du = 1 << u, dv = 1 << v;
        for (const int side : {0, along})
            Join(at[side][axis], at[side + du][axis], at[side + du + dv][axis], at[side + dv][axis]);
        // Each of the four edges parallel to the axis gets a strip between the two faces that meet
        // there. Its vertices keep the normals of those faces, so the shading runs smoothly round
        // the edge.
        for (const int edge : {0, du, dv, du + dv})
            Join(at[edge][u], at[edge][v], at[edge + along][v], at[edge + along][u]);
    }
}

void Sculptor::Slab(Vector foot, Vector size) const
{
    // A height of 0.03 gives an inset of 0.012; from 0.05 on it is 0.02.
    const double inset = std::min(size.y * 0.4, 0.02);
    std::vector<Vector> top, base;
    for (const Vector corner : {Vector{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}}) {
        base.push_back(foot + corner * size / 2);
        top.push_back(base.back() - corner * inset + UP * size.y);
    }
    Face(top);
    // `last` trails `i` by one and starts at 3, so the sides are 3-0, 0-1, 1-2 and 2-3.
    for (int i = 0, last = 3; i < 4; last = i++)
        Toned(1.25).Face({base[last], base[i], top[i], top[last]});
}

void Sculptor::Beam(Vector from, Vector to, double width, double height) const
{
    const Vector z = Unit(to - from);
    // Taking out the part of ACROSS that runs along the beam leaves a width at right angles to it.
    // When the beam itself runs nearly across, too little would remain, so any perpendicular is
    // used. The two ends must differ.
    const Vector x = std::abs(z.x) > 0.9 ? Perpendicular(z) : Unit(ACROSS - z * z.x);
    Within({(from + to) / 2, x, Cross(z, x), z}).Block({}, {width, height, Length(to - from)});
}

void Sculptor::Prism(const std::vector<Corner>& outline, double fromX, double toX) const
{
    std::vector<Vector> low, high;
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Corner &a = outline[i], &b = outline[(i + 1) % outline.size()];
        // The sum is twice the signed area, positive when the outline runs counter-clockwise with
        // z to the right and y up.
        area += a.z * b.y - b.z * a.y;
        low.push_back({std::min(fromX, toX), a.y, a.z});
        high.push_back({std::max(fromX, toX), a.y, a.z});
    }
    if (area < 0) {
        // The first corner stays in place, because Face draws its fan from there and needs the
        // whole outline in sight of it.
        std::reverse(low.begin() + 1, low.end());
        std::reverse(high.begin() + 1, high.end());
    }
    for (std::size_t i = 0, last = low.size() - 1; i < low.size(); last = i++)
        Face({low[last], high[last], high[i], low[i]});
    Face(low);
    // The far end faces the other way. It is reversed after the sides are drawn, as they pair
    // low[i] with high[i].
    std::reverse(high.begin() + 1, high.end());
    Face(high);
}

void Sculptor::Lathe(Vector origin, Vector axis, const std::vector<Turn>& profile, int sides) const
{
    axis = Unit(axis);
    const std::vector<Vector> spokes = Round(axis, sides);
    const auto normalOf = [&](std::size_t band) {
        const Turn &a = profile[band], &b = profile[band + 1];
        // The profile's direction turned by a right angle: x is the share away from the axis and y
        // the share along it. A profile that runs forward at a constant radius therefore faces
        // outwards.
        return Unit({b.along - a.along, a.radius - b.radius});
    };
    const auto ring = [&](const Turn& turn, Vector normal) {
        std::vector<Mesh::Vertex> row;
        for (const Vector& spoke : spokes)
            row.push_back({origin + spoke * turn.radius + axis * turn.along,
                           spoke * normal.x + axis * normal.y, UNTINTED});
        return row;
    };

    std::vector<std::vector<Mesh::Vertex>> rows;
    for (std::size_t band = 0; band + 1 < profile.size(); ++band) {
        const Vector normal = normalOf(band);
        if (rows.empty())
            rows.push_back(ring(profile[band], normal));
        // Across a gentle bend, both bands share one ring with the sum of their normals. A sharper
        // one ends the sheet, and the next band starts with a ring of its own. The 45-degree rims
        // of Drum give 0.707 and so stay crisp. The last band is never smooth, which makes sure
        // that the final sheet is drawn.
        const bool smooth = band + 2 < profile.size() && Dot(normal, normalOf(band + 1)) > SMOOTH_BEND;
        rows.push_back(ring(profile[band + 1], smooth ? normal + normalOf(band + 1) : normal));
        if (!smooth) {
            Sheet(rows, true);
            rows.clear();
        }
    }
}

void Sculptor::Disc(Vector centre, Vector normal, double radius, int sides) const
{
    // The same corners whichever way it faces, so that it closes either end of a lathe.
    std::vector<Vector> corners;
    for (const Vector& spoke : Round(normal, sides))
        corners.push_back(centre + spoke * std::abs(radius));
    // A negative radius means a disc that faces against the normal.
    if (radius < 0)
        std::ranges::reverse(corners);
    Face(corners);
}

void Sculptor::Rod(Vector from, Vector to, double radius, int sides) const
{
    // The tube is open, and the discs close it; all three need the same number of sides for their
    // rims to meet.
    Lathe(from, to - from, {{radius, 0}, {radius, Length(to - from)}}, sides);
    Disc(from, to - from, -radius, sides);
    Disc(to, to - from, radius, sides);
}

void Sculptor::Drum(Vector from, Vector to, double radius, int sides) const
{
    // For a radius of 0.5 and a length of 0.2 the bevel is 0.032. Two bevels take at most 0.32 of
    // the length, so the profile cannot double back.
    const double length = Length(to - from), bevel = std::min(radius, length) * 0.16, flat = radius - bevel;
    Lathe(from, to - from, {{flat, 0}, {radius, bevel}, {radius, length - bevel}, {flat, length}}, sides);
    Disc(from, to - from, -flat, sides);
    Disc(to, to - from, flat, sides);
}

void Sculptor::Ball(Vector centre, double radius, int sides) const
{
    std::vector<std::vector<Mesh::Vertex>> rows;
    // Six sides give three bands, with rings at 0, 60, 120 and 180 degrees from the top. Finer
    // adds sides but no bands.
    for (int band = 0, bands = sides / 2; band <= bands; ++band) {
        rows.emplace_back();
        for (const Vector& spoke : Round(UP, sides)) {
            const Vector normal = spoke * std::sin(PI * band / bands) + UP * std::cos(PI * band / bands);
            rows.back().push_back({centre + normal * radius, normal, UNTINTED});
        }
    }
    Sheet(rows, true);
}

void Sculptor::Hoop(Vector centre, Vector axis, double radius, double wire, int sides) const
{
    std::vector<std::vector<Mesh::Vertex>> rows;
    // The wire has a triangular section, and 360 repeats the first corner to close it.
    for (const double angle : {0.0, 120.0, 240.0, 360.0}) {
        rows.emplace_back();
        for (const Vector& spoke : Round(axis, sides)) {
            const Vector normal = spoke * std::cos(Radians(angle)) + Unit(axis) * std::sin(Radians(angle));
            rows.back().push_back({centre + spoke * radius + normal * wire, normal, UNTINTED});
        }
    }
    Sheet(rows, true);
}

void Sculptor::Pipe(const std::vector<Vector>& path, double radius, int sides) const
{
    std::vector<std::vector<Mesh::Vertex>> rows;
    Vector u = Perpendicular(path[1] - path[0]);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // An inner ring faces midway between the two steps that meet there, so the tube is mitred
        // at bends. The clamped indices stay inside the path, which needs at least two points.
        const Vector along =
            Unit(Unit(path[std::min(i + 1, path.size() - 1)] - path[i]) + Unit(path[i] - path[i - (i > 0)]));
        // Carrying u on from ring to ring, less its part along the new direction, keeps the tube
        // from twisting between rings.
        u = Unit(u - along * Dot(u, along));
        rows.emplace_back();
        for (const double angle : Spread(sides, 0, 2 * PI)) {
            const Vector normal = u * std::cos(angle) + Cross(along, u) * std::sin(angle);
            rows.back().push_back({path[i] + normal * radius, normal, UNTINTED});
        }
    }
    Sheet(rows, true);
}

void Sculptor::Hose(const std::vector<Vector>& path, double radius, int sides) const
{
    std::vector<Vector> rounded{path.front()};
    // Each inner point gives way to two, one on either leg. With a radius of 0.04, a leg of 1 is
    // cut by 0.1 and one of 0.2 by 0.07. At 35 per cent, cuts from both ends of a leg cannot meet.
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        for (const Vector leg : {path[i - 1] - path[i], path[i + 1] - path[i]})
            rounded.push_back(path[i] + Unit(leg) * std::min(Length(leg) * 0.35, radius + 0.06));
    rounded.push_back(path.back());
    Pipe(rounded, radius, sides);
}

void Sculptor::Spring(Vector from, Vector to, double radius, int turns) const
{
    constexpr int STEPS = 7;
    const std::vector<Vector> spokes = Spokes(to - from, STEPS);
    std::vector<Vector> path;
    // Three turns make 22 points, so the last lies on the same spoke as the first. At least one
    // turn is needed, or the share is 0 / 0.
    for (int i = 0; i <= turns * STEPS; ++i)
        path.push_back(Mix(from, to, double(i) / (turns * STEPS)) + spokes[i % STEPS] * radius);
    Pipe(path, radius * 0.36, 3);
}

void Sculptor::Bolt(Vector seat, Vector normal, double radius) const
{
    normal = Unit(normal);
    // A bolt is a four-sided pyramid without a base. Its rim vertices must follow the tip
    // directly, as the loop below finds them at tip + 1 to tip + 4.
    const std::uint32_t tip = Add(seat + normal * (radius * 0.9), normal, UNTINTED * 1.5);
    for (const Vector& spoke : Spokes(normal, 4))
        Add(seat + spoke * (radius * 1.2), spoke + normal * 0.2, UNTINTED * 0.7);
    for (std::uint32_t i = 0; i < 4; ++i)
        Join(tip, tip + 1 + i, tip + 1 + (i + 1) % 4);
}

void Sculptor::BoltCircle(Vector centre, Vector normal, double radius, int count, double boltRadius) const
{
    for (const Vector& spoke : Spokes(normal, count))
        Bolt(centre + spoke * radius, normal, boltRadius);
}
