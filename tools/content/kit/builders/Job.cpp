/*
 * Picks the material that a piece's line asks for and builds small details that several families
 * of builders share. A builder typically hands the Sculptor from Main, often moved first, to an
 * Add function. Those keep no state and place their points in the frame of that Sculptor.
 */
#include "content/kit/builders/Job.h"

Sculptor Job::Main(Material usual) const
{
    static const std::map<std::string, Material> NAMED = {
        {"alloy", ALLOY}, {"blue", BLUE}, {"brass", BRASS},       {"canvas", CANVAS}, {"copper", COPPER},
        {"green", GREEN}, {"iron", IRON}, {"gunmetal", GUNMETAL}, {"ivory", IVORY},   {"leather", LEATHER},
        {"oxide", OXIDE}, {"red", RED},   {"rubber", RUBBER},     {"rust", RUST},     {"soot", SOOT},
        {"steel", STEEL}, {"teal", TEAL}, {"white", WHITE},       {"wood", WOOD},     {"yellow", YELLOW}};
    // Names are tried in alphabetical order, so a line with both red and steel gets red; `painted`
    // counts only when no material is named.
    for (const auto& [name, material] : NAMED)
        if (line.Has(name))
            return paint.In(material);
    return line.Has("painted") ? paint : paint.In(usual);
}

void AddHandwheel(const Sculptor& s, Vector centre, Vector axis, double radius)
{
    s.In(RED).Hoop(centre, axis, radius, radius * 0.17, 10);
    // The spokes start 0.04 behind the hoop's plane, which dishes the wheel.
    for (const Vector& spoke : Spokes(axis, 3))
        s.In(STEEL).Pipe({centre - Unit(axis) * 0.04, centre + spoke * radius}, radius * 0.12, 3);
}

void AddHandle(const Sculptor& s, Vector from, Vector to, double height)
{
    // The top is 0.04 shorter than the handle's span, so the two ends must lie farther apart than
    // that.
    const Vector inward = Unit(to - from) * 0.02;
    s.Pipe({from, from + inward + UP * height, to - inward + UP * height, to}, 0.014, 3);
}

void AddDial(const Sculptor& s, Vector centre, Vector normal, double radius)
{
    // The layers stand 0.004 apart along normal, which must have length one, so that none sinks
    // into another.
    s.In(BRASS).Disc(centre + normal * 0.004, normal, radius, 8);
    s.In(WHITE).Disc(centre + normal * 0.008, normal, radius * 0.76, 8);
    const Vector needle = Spokes(normal, 5)[0] * radius * 0.7, hub = centre + normal * 0.012;
    s.In(SOOT).Face({hub + needle, hub + Cross(normal, needle) * 0.2, hub - Cross(normal, needle) * 0.2});
}

void AddTrackLink(const Sculptor& s, double width, double length, bool horn)
{
    // Its ends are left open, since its neighbours close them. Dirt darkens the joints; the ground polishes
    // the cleat.
    const double x = width / 2, y = TRACK_THICKNESS / 2, z = length / 2, shoulder = -y * 0.15,
                 cleat = -y * 1.2;
    const auto across = [x](double height, double along, Vector normal, double tone) {
        const Vector tint{tone, tone, tone};
        return std::vector<Mesh::Vertex>{{{-x, height, along}, normal, tint},
                                         {{x, height, along}, normal, tint}};
    };
    s.Sheet({across(y, -z, UP, 0.45), across(y, z, UP, 1.4)});
    // Each half slopes from shoulder to cleat with a normal of its own, so the edge between them
    // stays sharp.
    for (const double way : {-1, 1})
        s.Sheet({across(shoulder, way * z, {0, -1, way * 0.5}, 0.2),
                 across(cleat, 0, {0, -1, way * 0.5}, 1.7 + way * 0.5)});
    for (const Sculptor& side : s.Toned(horn ? 1.25 : 0.9).BothSides())
        side.Face({{x, y, z}, {x, shoulder, z}, {x, cleat, 0}, {x, shoulder, -z}, {x, y, -z}});
    // The scale doubles heights, so y / 2 puts the horn on the top face, at y.
    if (horn)
        s.Scaled({0.7, 2, 1}).Bolt({0, y / 2, 0}, UP, 0.045);
}
