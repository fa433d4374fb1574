#include "content/kit/builders/Job.h"

Sculptor Job::Main(Material usual) const
{
    static const std::map<std::string, Material> NAMED = {
        {"alloy", ALLOY}, {"blue", BLUE}, {"brass", BRASS},       {"canvas", CANVAS}, {"copper", COPPER},
        {"green", GREEN}, {"iron", IRON}, {"gunmetal", GUNMETAL}, {"ivory", IVORY},   {"leather", LEATHER},
        {"oxide", OXIDE}, {"red", RED},   {"rubber", RUBBER},     {"rust", RUST},     {"soot", SOOT},
        {"steel", STEEL}, {"teal", TEAL}, {"white", WHITE},       {"wood", WOOD},     {"yellow", YELLOW}};
    for (const auto& [name, material] : NAMED)
        if (line.Has(name))
            return paint.In(material);
    return line.Has("painted") ? paint : paint.In(usual);
}

void AddHandwheel(const Sculptor& s, Vector centre, Vector axis, double radius)
{
    s.In(RED).Hoop(centre, axis, radius, radius * 0.17, 10);
    for (const Vector& spoke : Spokes(axis, 3))
        s.In(STEEL).Pipe({centre - Unit(axis) * 0.04, centre + spoke * radius}, radius * 0.12, 3);
}

void AddHandle(const Sculptor& s, Vector from, Vector to, double height)
{
    const Vector inward = Unit(to - from) * 0.02;
    s.Pipe({from, from + inward + UP * height, to - inward + UP * height, to}, 0.014, 3);
}

void AddDial(const Sculptor& s, Vector centre, Vector normal, double radius)
{
    s.In(BRASS).Disc(centre + normal * 0.004, normal, radius, 8);
    s.In(WHITE).Disc(centre + normal * 0.008, normal, radius * 0.76, 8);
    const Vector needle = Spokes(normal, 5)[0] * radius * 0.7, hub = centre + normal * 0.012;
    s.In(SOOT).Face({hub + needle, hub + Cross(normal, needle) * 0.2, hub - Cross(normal, needle) * 0.2});
}

void AddTrackLink(const Sculptor& s, double width, double length, bool horn)
{
    const double z = length * 0.47, y = TRACK_THICKNESS / 2, x = width / 2;
    const Sculptor::Corner outline[] = {
        {-z, y}, {-z, -y * 0.2}, {-z * 0.1, -y * 1.2}, {z * 0.45, -y * 1.2}, {z, y}};
    const double tones[] = {0.45, 0.85, 2.4, 0.6, 1.2};
    std::vector<Vector> left, right;
    for (int i = 0; i < 5; ++i) {
        const auto &a = outline[i], &b = outline[(i + 1) % 5];
        s.Toned(tones[i]).Face({{-x, a.y, a.z}, {x, a.y, a.z}, {x, b.y, b.z}, {-x, b.y, b.z}});
        left.insert(left.begin(), {x, a.y, a.z});
        right.push_back({-x, a.y, a.z});
    }
    s.Toned(1.3).Face(left);
    s.Toned(1.3).Face(right);
    if (horn)
        s.Scaled({0.7, 2, 1}).Bolt({0, y / 2, 0}, UP, 0.045);
}
