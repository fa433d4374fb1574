/*
 * Holds a shell of armour as four-cornered plates. AddRing mirrors an outline and calls Stretch,
 * which rebuilds the plates, a bare skin of triangles and the bounds from the rings so far, so no
 * closing call is needed. Draw sorts the plates into regions by slope and place and gives each an
 * inner face. Cast looks only at the skin, and Draw uses it too, to find the roof.
 */
#include "content/kit/Body.h"

#include <stdexcept>

namespace {

constexpr double INNER_CELL = 1.1;

// Cuts every corner off a closed outline.
std::vector<Vector> Rounded(const std::vector<Vector>& ring)
{
    std::vector<Vector> result;
    // Each corner becomes two points, one towards either neighbour, so 6 points give 12. Adding
    // count first keeps the unsigned index from wrapping at i = 0.
    for (std::size_t i = 0, count = ring.size(); i < count; ++i)
        for (const std::size_t other : {i + count - 1, i + 1})
            result.push_back(Mix(ring[i], ring[other % count], 0.25));
    return result;
}

std::optional<double> Distance(Vector from, Vector direction, Vector a, Vector b, Vector c)
{
    const Vector normal = Cross(b - a, c - a);
    // Faces turned away from the ray or parallel to it are passed over, so a ray from outside
    // meets only outer faces.
    if (Dot(normal, direction) > -1e-12)
        return {};
    const double distance = Dot(a - from, normal) / Dot(direction, normal);
    const Vector point = from + direction * distance;
    const auto within = [&](Vector p, Vector q) { return Dot(Cross(q - p, point - p), normal) > -1e-12; };
    if (distance < 0 || !within(a, b) || !within(b, c) || !within(c, a))
        return {};
    return distance;
}

} // namespace

Body::Body(const Line& line, Vector pivot)
    : turning(line.Has("turning")), rounded(line.Has("rounded")), roofless(line.Has("roofless")),
      floorless(line.Has("floorless")), thickness(line.Number("thick", 0.05)), waist(line.Number("waist", 0)),
      flushCosine(std::cos(Radians(line.Number("smooth", 6)))), opening(line.Number("opening", 0)),
      pivot(pivot), origin(line.Point("at", turning ? pivot : Vector{}))
{
}

void Body::AddRing(const Line& line)
{
    const std::vector<double>& numbers = line.Numbers("ring", 5);
    // A height comes first, then pairs of x and z for one side: 7 numbers give 3 pairs and a ring
    // of 6 points. Points i and 2 * count - 1 - i mirror each other, on which Stretch relies for
    // the floor and the roof.
    const std::size_t count = (numbers.size() - 1) / 2;
    std::vector<Vector> ring(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const double y = numbers[0] + (line.Has("raise") ? line.Numbers("raise", count)[i] : 0);
        ring[i] = origin + Vector{numbers[1 + 2 * i], y, numbers[2 + 2 * i]};
        ring[2 * count - 1 - i] = origin + Vector{-numbers[1 + 2 * i], y, numbers[2 + 2 * i]};
    }
    rings.push_back(rounded ? Rounded(ring) : ring);
    // Stretch joins points of equal index from ring to ring, so the counts must agree.
    if (rings.back().size() != rings.front().size())
        throw std::invalid_argument("the rings of a body must have equally many points");
    Stretch();
}

void Body::Stretch()
{
    plates.clear();
    const std::size_t count = rings.front().size();
    const auto add = [this](Vector a, Vector b, Vector c, Vector d) {
        if (const Plate plate = Plate::Flat({a, b, c, d}); Length(plate.Facing()) > 1e-6)
            plates.push_back(plate);
    };
    for (std::size_t level = 0; level + 1 < rings.size(); ++level) {
        const auto &below = rings[level], &above = rings[level + 1];
        for (std::size_t i = 0; i < count; ++i)
            add(below[i], below[(i + 1) % count], above[(i + 1) % count], above[i]);
    }
    // Strips run across between mirrored points: with 6 points, 0-5-4-1 and then 1-4-3-2. The roof
    // takes its corners the other way round and so faces up where the floor faces down.
    for (std::size_t i = 0, mirror = count - 1; i + 1 < count / 2; ++i, --mirror) {
        const auto &floor = rings.front(), &roof = rings.back();
        if (!floorless)
            add(floor[i], floor[mirror], floor[mirror - 1], floor[i + 1]);
        if (!roofless)
            add(roof[i], roof[i + 1], roof[mirror - 1], roof[mirror]);
    }
    skin = {};
    // Smooth looks at neighbours, so all the plates must be there first. The skin is drawn from
    // the corners alone, which keeps the smoothed normals out of what Cast returns.
    for (Plate& plate : plates) {
        Smooth(plate);
        Plate::Flat(plate.corners).Draw(Sculptor(skin, STEEL));
    }
    bounds = skin.GetBounds();
}

bool Body::Flush(const Plate& a, const Plate& b) const
{
    return Dot(Unit(a.Facing()), Unit(b.Facing())) > flushCosine;
}

const Plate* Body::Neighbour(const Plate& plate, int edge) const
{
    const Vector middle = (plate.corners[edge] + plate.corners[(edge + 1) % 4]) / 2;
    // The plate is told apart by its address, so it must be an element of plates and not a copy.
    // No neighbour, as at the edge of an open roof, gives null.
    const auto found = std::ranges::find_if(
        plates, [&](const Plate& other) { return &other != &plate && other.Touches(middle); });
    return found == plates.end() ? nullptr : &*found;
}

void Body::Smooth(Plate& plate) const
{
    const Vector normal = Unit(plate.Facing());
    for (int i = 0; i < 4; ++i) {
        Vector sum;
        for (const Plate& other : plates)
            if (Flush(plate, other) && other.Touches(plate.corners[i]))
                sum = sum + Unit(other.Facing()) * std::sqrt(Length(other.Facing()));
        plate.normals[i] = Unit(sum);

        const Plate* next = Neighbour(plate, i);
        // A neighbour whose centre lies behind this plate's plane bends away from it, so the edge
        // sticks out and can wear.
        const bool ridge = next && !Flush(plate, *next) && Dot(next->Centre() - plate.corners[i], normal) < 0;
        const bool seen = normal.y > -0.95 && Length(plate.corners[(i + 1) % 4] - plate.corners[i]) > 0.01;
        plate.worn[i] = ridge && seen;
    }
}

Body::Region Body::RegionOf(const Plate& plate) const
{
    const Vector normal = Unit(plate.Facing());
    // Runs from 0 at the rear end to 1 at the front. A plate that faces ahead but sits at 0.5 is
    // not FRONT and goes on to the waist test.
    const double along = (plate.Centre().z - bounds.min.z) / bounds.Size().z;
    if (normal.z > std::abs(normal.x) + 0.1 && along > 0.6)
        return Region::FRONT;
    if (-normal.z > std::abs(normal.x) + 0.2 && along < 0.15)
        return Region::REAR;
    return plate.Centre().y < waist ? Region::LOWER : Region::UPPER;
}

// Moves a corner inwards until it lies a plate's thickness behind every plate that meets there.
Vector Body::Inside(Vector corner) const
{
    std::vector<Vector> normals;
    for (const Plate& plate : plates)
        if (plate.Touches(corner))
            normals.push_back(Unit(plate.Facing()));
    Vector shift;
    // Where plates do not meet at right angles, satisfying one can disturb another, hence several
    // rounds. A single plate facing up, 0.05 thick, gives a shift of -0.05 in the first round and
    // nothing more after it.
    for (int round = 0; round < 12; ++round)
        for (const Vector& normal : normals)
            shift = shift - normal * std::max(0.0, Dot(shift, normal) + thickness);
    return corner + shift;
}

void Body::DrawPlate(const Plate& plate, Mesh& mesh, Material paint) const
{
    const auto& outer = plate.corners;
    const std::array inner{Inside(outer[0]), Inside(outer[1]), Inside(outer[2]), Inside(outer[3])};
    const double upward = Unit(plate.Facing()).y;
    const bool pierced = opening > 0 && upward > 0.9;

    Mesh piece;
    const Sculptor sculptor(piece, paint);
    plate.Draw(sculptor, upward < -0.95 ? INNER_CELL * 2 : Plate::CELL);
    // Reversed corners make the lining face inwards; its normals are taken in the same reversed
    // order and negated to match.
    Plate lining = Plate::Flat({inner[3], inner[2], inner[1], inner[0]});
    lining.normals = {-plate.normals[3], -plate.normals[2], -plate.normals[1], -plate.normals[0]};
    lining.Draw(roofless && turning ? sculptor : sculptor.In(upward < -0.95 ? OXIDE : IVORY),
                pierced ? Plate::CELL : INNER_CELL);
    for (int i = 0, next = 1; i < 4; ++i, next = (i + 1) % 4) {
        const Plate* other = Neighbour(plate, i);
        // A rim closes the gap between outer and inner face where the neighbour is missing or
        // belongs to another region, which is drawn separately. Between plates of one region it
        // would be hidden.
        if (!other || RegionOf(*other) != RegionOf(plate))
            sculptor.Toned(1.3).Face({outer[next], outer[i], inner[i], inner[next]});
    }
    // Plate, lining and rims are cut together, before they join the mesh, so what is already there
    // keeps its shape.
    if (pierced)
        piece = piece.Where([this](Vector p) { return opening - std::hypot(p.x - pivot.x, p.z - pivot.z); });
    mesh.Append(piece);
}

void Body::Draw(Region region, Mesh& mesh, Material paint) const
{
    for (const Plate& plate : plates)
        if (RegionOf(plate) == region)
            DrawPlate(plate, mesh, paint);

    // The skin has no hole, so the ray at the pivot still finds the roof. Asking for UPPER draws
    // the collar with one region only; an opening of 0.5 gives it radii of 0.53 and 0.44.
    if (const auto roof = Cast(pivot + UP * 10, -UP); roof && opening > 0 && region == Region::UPPER) {
        const double outside = opening + 0.03, inside = opening - 0.06;
        Sculptor(mesh, GUNMETAL)
            .Lathe(roof->point, UP, {{outside, -0.04}, {outside, 0.04}, {inside, 0.04}, {inside, -0.08}}, 20);
    }
}

std::optional<Body::Hit> Body::Cast(Vector from, Vector direction) const
{
    std::optional<Hit> hit;
    double nearest = 1e9;
    for (const auto& [a, b, c] : skin.triangles) {
        const auto& vertices = skin.vertices;
        const auto distance =
            Distance(from, direction, vertices[a].position, vertices[b].position, vertices[c].position);
        if (distance && *distance < nearest) {
            nearest = *distance;
            hit = {from + direction * nearest, vertices[a].normal};
        }
    }
    return hit;
}
