// Plates, sheet metal, castings and the marks painted on them.

#include "content/kit/builders/Job.h"

#include <stdexcept>

namespace {

// <body>, and any of nose, tail, lower, upper; the whole body without them.
void Plates(const Job& job)
{
    const auto body = job.layout.bodies.find(job.line.Subject());
    if (body == job.layout.bodies.end())
        throw std::invalid_argument("there is no body '" + job.line.Subject() + "'");
    using enum Body::Region;
    const std::pair<const char*, Body::Region> regions[] = {
        {"nose", FRONT}, {"tail", REAR}, {"lower", LOWER}, {"upper", UPPER}};
    const bool whole =
        std::ranges::none_of(regions, [&](const auto& entry) { return job.line.Has(entry.first); });
    for (const auto& [word, region] : regions)
        if (whole || job.line.Has(word))
            body->second.Draw(region, job.mesh, job.paint.GetMaterial());
}

// across (two values of x), profile (z and y of each bend, from the front), lip.
void Fender(const Job& job)
{
    const Sculptor s = job.Main();
    const double inner = job.line.Numbers("across", 2)[0], outer = job.line.Numbers("across", 2)[1];
    const double lip = job.line.Number("lip", 0.04);
    const std::vector<double>& bends = job.line.Numbers("profile", 4);
    for (std::size_t i = 0; i + 3 < bends.size(); i += 2) {
        const Vector a{0, bends[i + 1], bends[i]}, b{0, bends[i + 3], bends[i + 2]};
        const Vector in = ACROSS * inner, out = ACROSS * outer;
        Plate plate = Plate::Flat({a + in, a + out, b + out, b + in});
        plate.worn = {i == 0, true, i + 5 > bends.size(), false};
        plate.DrawSheet(s);
        const Vector edge = out + ACROSS * 0.003, drop = UP * -lip;
        Plate::Flat({a + edge, a + edge + drop, b + edge + drop, b + edge}).DrawSheet(s);
        if (Length(b - a) < 0.9) // The short pieces at the ends are closed towards the hull.
            Plate::Flat({a + in, b + in, b + in - UP * 0.16, a + in - UP * (i == 0 ? lip : 0.16)})
                .DrawSheet(s);
        for (const double t : Spread(int(Length(b - a) / 0.9), 0, 1))
            s.Toned(1.15).Block(Mix(a, b, t) + (in + out) / 2, {outer - inner - 0.02, 0.03, 0.035});
    }
}

// path (four corners, counter-clockwise from outside), pieces (along the first edge). A hanging skirt.
void Skirt(const Job& job)
{
    const std::vector<Vector> corners = job.line.Points("path");
    const int pieces = job.line.Count("pieces", 1);
    const double gap = 0.008 / Length(corners.at(1) - corners[0]);
    for (int i = 0; i < pieces; ++i) {
        const double from = double(i) / pieces + gap, to = (i + 1.0) / pieces - gap;
        const Plate plate =
            Plate::Flat({Mix(corners[0], corners[1], from), Mix(corners[0], corners[1], to),
                         Mix(corners.at(3), corners[2], to), Mix(corners[3], corners[2], from)},
                        true);
        plate.DrawSheet(job.Main());
        for (const double t : {0.15, 0.85})
            job.Main().Bolt(Mix(Mix(plate.corners[3], plate.corners[2], t), plate.Centre(), 0.2),
                            plate.Facing(), 0.02);
    }
}

// size, bevel. Centred on its place.
void Box(const Job& job)
{
    job.Main().Box({}, job.line.Point("size"), job.line.Number("bevel", 0));
}

// radius, length. Lying across the vehicle, centred on its place.
void Drum(const Job& job)
{
    const Vector half = ACROSS * (job.line.Number("length") / 2);
    job.Main().Drum(-half, half, job.line.Number("radius"), 16);
}

// profile (radius and z of each point), squash (height over width).
void Casting(const Job& job)
{
    const std::vector<double>& numbers = job.line.Numbers("profile", 4);
    std::vector<Sculptor::Turn> profile;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        profile.push_back({numbers[i], numbers[i + 1]});
    job.Main().Scaled({1, job.line.Number("squash", 1), 1}).Lathe({}, AHEAD, profile, 16);
}

void Rivet(const Job& job)
{
    job.Main().Bolt({}, UP, job.line.Number("radius", 0.02));
}

// Paints strokes on the armour around a piece's place, upright and reading from left to right on either side.
class Brush {
public:
    explicit Brush(const Job& job)
        : job(job), centre(job.paint.GetFrame().origin), normal(Unit(job.paint.GetFrame().y)),
          size(job.line.Number("height"))
    {
        right = Unit(Cross(normal.y > 0.999 ? AHEAD : UP, normal));
        up = Cross(normal, right);
    }

    // Corners are in heights of the mark, counter-clockwise.
    void Fill(Material color, const std::vector<Vector>& corners, int coat = 1) const
    {
        std::vector<Vector> points;
        for (const Vector& corner : corners) {
            const Vector above = centre + (right * corner.x + up * corner.y) * size + normal * 0.3;
            points.push_back(job.layout.Cast(above, -normal, job.turning).point +
                             normal * (0.008 + 0.005 * coat));
        }
        Sculptor(job.mesh, color).Face(points);
    }

    // A regular polygon with a corner at the top, in slices that follow a curved turret.
    void Polygon(Material color, int sides, Vector radii, int coat) const
    {
        const auto corner = [&](int i) {
            return Vector{-std::sin(2 * PI * i / sides), std::cos(2 * PI * i / sides)} * radii;
        };
        for (int i = 0; i < sides; ++i)
            Fill(color, {{}, corner(i), corner(i + 1)}, coat);
    }

    void Bar(Material color, Vector from, Vector to, double width) const
    {
        const Vector along = Unit(to - from) * (width / 2), aside = Cross(AHEAD, along);
        // In short pieces, which follow a curved turret.
        const Vector start = from - along, step = (to + along - start) / 2;
        for (const Vector& a : {start, start + step})
            Fill(color, {a - aside, a + step - aside, a + step + aside, a + aside});
    }

private:
    const Job& job;
    Vector centre, normal, right, up;
    double size;
};

// digits, height. Stencilled figures.
void Number(const Job& job)
{
    // The strokes of each figure join the points of a grid two wide and three high, numbered in reading
    // order.
    constexpr std::string_view STROKES[] = {"01540",  "15",     "013245", "0132354",  "02315",
                                            "102354", "104532", "015",    "01540232", "451023"};
    const Brush brush(job);
    const Material color = job.Main(WHITE).GetMaterial();
    const std::string digits = std::to_string(int(job.line.Number("digits")));
    const auto width = [](char digit) { return digit == '1' ? 0.0 : 0.42; };
    constexpr double GAP = 0.3;
    double left = GAP / 2;
    for (const char digit : digits)
        left -= (width(digit) + GAP) / 2;
    for (const char digit : digits) {
        const auto point = [&](char name) {
            const int row = (name - '0') / 2, column = (name - '0') % 2;
            return Vector{left + column * width(digit), 0.43 - row * 0.43};
        };
        const std::string_view stroke = STROKES[digit - '0'];
        for (std::size_t i = 1; i < stroke.size(); ++i)
            brush.Bar(color, point(stroke[i - 1]), point(stroke[i]), 0.15);
        left += width(digit) + GAP;
    }
}

// height, and one of lozenge, hexagon, chevrons: the invented marks of the three armies.
void Emblem(const Job& job)
{
    const Brush brush(job);
    const auto nested = [&](Material field, int sides, Vector shape) {
        brush.Polygon(WHITE, sides, shape * 0.5, 1);
        brush.Polygon(field, sides, shape * 0.38, 2);
        brush.Polygon(WHITE, sides, shape * 0.14, 3);
    };
    if (job.line.Has("lozenge")) {
        nested(SOOT, 4, {0.85, 1});
    } else if (job.line.Has("hexagon")) {
        nested(RED, 6, {1.1, 1.1});
    } else if (job.line.Has("chevrons")) {
        for (const double y : {-0.48, -0.04}) {
            brush.Fill(WHITE, {{-0.45, y}, {0, y + 0.28}, {0, y + 0.54}, {-0.45, y + 0.26}});
            brush.Fill(WHITE, {{0, y + 0.28}, {0.45, y}, {0.45, y + 0.26}, {0, y + 0.54}});
        }
    }
}

} // namespace

const Builders ARMOUR = {{"box", Box},       {"casting", Casting}, {"emblem", Emblem},
                         {"fender", Fender}, {"number", Number},   {"plates", Plates},
                         {"rivet", Rivet},   {"drum", Drum},       {"skirt", Skirt}};
