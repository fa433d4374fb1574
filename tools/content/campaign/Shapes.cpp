/*
 * Turns lines of text into a mesh. For each line Sculpt picks the colour, PlacesOf multiplies the
 * given sculptor into the spots where the solid should stand, and SculptSolid adds the solid at
 * each of them. The verb `use` leads back into Sculpt, so a shape inside another starts from its
 * place, size and colour. One random source runs through the whole recursion, which makes the
 * order of lines and draws part of how a shape looks.
 */
#include "content/campaign/Shapes.h"

#include "engine/chance/Chance.h"

namespace {

using Places = std::vector<Sculptor>;

template <class Copier>
Places Copied(const Places& places, int count, Copier copy)
{
    Places copies;
    for (const Sculptor& place : places)
        for (int i = 0; i < count; ++i)
            copies.push_back(copy(place, i));
    return copies;
}

Sculptor Scattered(const Sculptor& place, double radius, Chance& chance)
{
    // The square root spreads the copies evenly over the circle. Without it about half of them
    // would land within half the radius, which is only a quarter of the area.
    const double bearing = chance.Range(0.f, 360.f), distance = radius * std::sqrt(chance.Range(0.f, 1.f));
    const double turn = chance.Range(0.f, 360.f), size = chance.Range(0.7f, 1.2f);
    const double tone = chance.Range(0.7f, 1.3f);
    return place.Turned(bearing).At(AHEAD * distance).Turned(turn).Scaled({size, size, size}).Toned(tone);
}

// Where the copies of a line's solid stand.
Places PlacesOf(const Line& line, const Sculptor& sculptor, Chance& chance)
{
    // The steps multiply: `both` with a ring of 3 and a row of 2 gives 12 places. The ring turns
    // before `at` moves, so its copies stand around the shape's origin instead of spinning on one
    // spot.
    Places places{sculptor};
    if (line.Has("both"))
        places.push_back(sculptor.Mirrored());
    const int ring = line.Count("ring", 1);
    const double arc = line.Number("arc", 360);
    places = Copied(places, ring, [&](const Sculptor& s, int i) {
        // Each copy takes the middle of its part of the arc: 3 over 90 degrees stand at -30, 0 and
        // 30, and 4 over the full circle at -135, -45, 45 and 135.
        return ring == 1 ? s : s.Turned(arc * ((i + 0.5) / ring - 0.5));
    });
    const Vector at = line.Point("at", {}), step = line.Point("step", {});
    places =
        Copied(places, line.Count("row", 1), [&](const Sculptor& s, int i) { return s.At(at + step * i); });
    if (line.Has("scatter"))
        places = Copied(places, line.Count("scatter", 1),
                        [&](const Sculptor& s, int) { return Scattered(s, line.Number("within"), chance); });
    const double scale = line.Number("scale", 1);
    // These come last, so they turn and stretch the solid where it stands without moving its
    // place.
    return Copied(places, 1, [&](const Sculptor& s, int) {
        return s.Turned(line.Number("turn", 0))
            .Pitched(line.Number("pitch", 0))
            .Rolled(line.Number("roll", 0))
            .Scaled(line.Point("stretch", {1, 1, 1}) * scale);
    });
}

// A plate with sloping sides. The outline is its right half from nose to tail, as pairs of x and z.
void SculptSlab(const Line& line, const Sculptor& sculptor)
{
    const std::vector<double>& half = line.Numbers("outline", 4);
    const double slope = line.Number("slope"), height = line.Number("height");
    std::vector<Vector> foot;
    for (std::size_t i = 0; i + 1 < half.size(); i += 2)
        foot.push_back({half[i], 0, half[i + 1]});
    for (std::size_t i = foot.size(); i-- > 0;)
        foot.push_back(foot[i] * Vector{-1, 1, 1});

    Vector low = foot[0], high = foot[0];
    for (const Vector& corner : foot) {
        low = Min(low, corner);
        high = Max(high, corner);
    }
    // The outline is symmetrical, so high.x is half its width. A half width of 3 with a slope of
    // 0.6 shrinks the top to 0.8 across, and a length of 10 to 0.88 along.
    const Vector centre = (low + high) / 2, shrink{1 - slope / high.x, 0, 1 - 2 * slope / (high.z - low.z)};
    std::vector<Vector> top;
    for (const Vector& corner : foot)
        top.push_back(centre + (corner - centre) * shrink + UP * height);
    sculptor.Face(top);
    for (std::size_t i = 0, before = foot.size() - 1; i < foot.size(); before = i++)
        sculptor.Toned(0.8).Face({foot[before], foot[i], top[i], top[before]});
}

// An uneven, faceted ball: a rock, or a clump of leaves.
void SculptLump(const Line& line, const Sculptor& sculptor, Chance& chance)
{
    constexpr int SIDES = 7;
    const Sculptor sized = sculptor.Scaled(line.Point("size") / 2);
    std::vector<std::vector<Vector>> rings;
    for (const double latitude : {-60.0, -10.0, 28.0, 60.0}) {
        // Turns every ring half a side further than the one below, so that each corner stands over
        // the middle of an edge.
        const double stagger = 0.5 * double(rings.size());
        std::vector<Vector>& ring = rings.emplace_back();
        for (int i = 0; i < SIDES; ++i) {
            const double angle = 2 * PI * (i + stagger) / SIDES, girth = std::cos(Radians(latitude));
            ring.push_back(
                Vector{std::sin(angle) * girth, std::sin(Radians(latitude)), std::cos(angle) * girth} *
                chance.Range(0.85f, 1.15f));
        }
    }
    rings.emplace_back(SIDES, UP);
    for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
        const std::vector<Vector>&lower = rings[row], &upper = rings[row + 1];
        for (int i = 0, before = SIDES - 1; i < SIDES; before = i++) {
            sized.Face({lower[before], lower[i], upper[before]});
            sized.Face({lower[i], upper[i], upper[before]});
        }
    }
}

// A cone with a ragged hem: a tier of a fir, a tuft of grass.
void SculptStar(const Line& line, const Sculptor& sculptor, Chance& chance)
{
    const double radius = line.Number("radius"), notch = line.Number("notch", 0.65);
    const Vector tip = UP * line.Number("height");
    const int corners = 2 * line.Count("points", 9);
    std::vector<Vector> hem;
    for (int i = 0; i < corners; ++i)
        hem.push_back(Vector{std::sin(2 * PI * i / corners), 0, std::cos(2 * PI * i / corners)} *
                      (radius * (i % 2 ? notch : 1) * chance.Range(0.85f, 1.1f)));
    for (int i = 0, before = corners - 1; i < corners; before = i++)
        sculptor.Face({hem[before], hem[i], tip});
}

void SculptLathe(const Line& line, const Sculptor& sculptor)
{
    const std::vector<double>& numbers = line.Numbers("profile", 4);
    std::vector<Sculptor::Turn> profile;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        profile.push_back({numbers[i], numbers[i + 1]});
    sculptor.Lathe({}, UP, profile, line.Count("sides", 16));
}

} // namespace

Shapes::Shapes(Description description, Palette palette)
    : description(std::move(description)), palette(std::move(palette))
{
}

Mesh Shapes::Build(const std::string& name) const
{
    Mesh mesh;
    // Seeding with the name's length gives a shape the same mesh on every call, which Theatre
    // needs when it builds a hull once for its picture and again for its size. Renaming a shape to
    // another length changes its random parts.
    Chance chance(name.size());
    Sculpt(name, Sculptor(mesh, {palette.at("paint"), true}), chance);
    return mesh;
}

// The exception thrown at the end is itself a logic_error, so a fault inside a used shape gathers
// the names of the shapes on the way to it.
void Shapes::Sculpt(const std::string& name, const Sculptor& sculptor, Chance& chance) const
try {
    for (const Line& line : description.at(name)) {
        for (const Sculptor& place : PlacesOf(line, Coloured(line, sculptor), chance))
            SculptSolid(line, place, chance);
        line.RequireAllRead();
    }
} catch (const std::logic_error& fault) {
    throw std::invalid_argument("shape " + name + ": " + fault.what());
}

Sculptor Shapes::Coloured(const Line& line, Sculptor sculptor) const
{
    // A palette name must differ from the options of the solids: a colour called `size` would tint
    // every line that has a size. If a line names several colours, the last in alphabetical order
    // wins, and `color` beats them all.
    for (const auto& [name, color] : palette)
        if (line.Has(name))
            sculptor = sculptor.In({color, true});
    if (line.Has("color"))
        sculptor = sculptor.In({line.Point("color"), true});
    return sculptor.Toned(line.Number("tone", 1));
}

void Shapes::SculptSolid(const Line& line, const Sculptor& sculptor, Chance& chance) const
{
    const std::string& verb = line.Verb();
    if (verb == "use")
        Sculpt(line.Subject(), sculptor, chance);
    else if (verb == "box")
        sculptor.Box({}, line.Point("size"), line.Number("bevel", 0));
    else if (verb == "rod")
        sculptor.Drum({}, line.Point("reach"), line.Number("radius"), 10);
    else if (verb == "ball")
        sculptor.Scaled(line.Point("size") / 2).Ball({}, 1, 8);
    else if (verb == "slab")
        SculptSlab(line, sculptor);
    else if (verb == "lump")
        SculptLump(line, sculptor, chance);
    else if (verb == "star")
        SculptStar(line, sculptor, chance);
    else if (verb == "lathe")
        SculptLathe(line, sculptor);
    else
        throw std::invalid_argument("there is no solid '" + verb + "'");
}
