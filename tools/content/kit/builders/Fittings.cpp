// What is bolted or hinged to the armour. A piece lies on its place.

#include "content/kit/builders/Job.h"

namespace {

void AddRoundLid(const Sculptor& s, double r)
{
    s.In(SOOT).Disc(UP * 0.008, UP, r + 0.018, 14);
    s.Toned(1.15).Lathe({}, UP, {{r, 0}, {r * 0.92, 0.05}, {0, 0.075}}, 14);
    s.Block({0, 0.04, -r}, {r * 0.7, 0.07, 0.1});
    AddHandle(s, {-0.07, 0.055, r * 0.45}, {0.07, 0.055, r * 0.45});
}

// radius or size (across and along), leaves. The hinges are at the back, or at the sides of two leaves.
void Hatch(const Job& job)
{
    const Sculptor s = job.Main();
    if (job.line.Has("radius"))
        return AddRoundLid(s, job.line.Number("radius"));
    const double w = job.line.Numbers("size", 2)[0], d = job.line.Numbers("size", 2)[1];
    const int leaves = job.line.Count("leaves", 1);
    s.In(SOOT).Slab(UP * -0.01, {w + 0.04, 0.018, d + 0.04});
    for (const double x : Spread(leaves, -w / 2, w / 2)) {
        s.Toned(1.12).Slab(ACROSS * x, {w / leaves - 0.015, 0.045, d});
        AddHandle(s, {x - 0.06, 0.04, d * 0.25}, {x + 0.06, 0.04, d * 0.25}, 0.04);
    }
    for (const Sculptor& side : s.BothSides())
        side.Block(leaves > 1 ? Vector{w / 2, 0.03, 0} : Vector{w * 0.28, 0.03, -d / 2},
                   leaves > 1 ? Vector{0.07, 0.06, d * 0.4} : Vector{w * 0.16, 0.06, 0.08});
}

// radius, height. The commander's lookout.
void Cupola(const Job& job)
{
    const Sculptor s = job.Main();
    const double r = job.line.Number("radius"), h = job.line.Number("height");
    s.Lathe({}, UP, {{r, -0.08}, {r, h - 0.03}, {r - 0.03, h}, {r * 0.6, h}}, 14);
    const double x = r * 0.21;
    for (int i = 0; i < 7; ++i) {
        const Sculptor port = s.Turned(360.0 * i / 7).At({0, h * 0.58, r - 0.01});
        port.In(SOOT).Face({{-x, -0.022, 0.014}, {x, -0.022, 0.014}, {x, 0.022, 0.014}, {-x, 0.022, 0.014}});
        port.Toned(1.2).Block(UP * 0.032, {r * 0.5, 0.022, 0.07});
    }
    AddRoundLid(s.At(UP * h), r * 0.72);
}

// size (across and along). Slats over a dark opening.
void Grille(const Job& job)
{
    const Sculptor s = job.Main();
    const double w = job.line.Numbers("size", 2)[0], d = job.line.Numbers("size", 2)[1];
    s.In(SOOT).Block({}, {w, 0.03, d});
    for (const Sculptor& side : s.Toned(1.15).BothSides())
        side.Block({w / 2, 0.015, 0}, {0.04, 0.06, d});
    for (int i = 0, gaps = int(d / 0.095); i <= gaps; ++i) {
        const double z = d * (double(i) / gaps - 0.5);
        s.Face({{-w / 2, 0.04, z + 0.02},
                {w / 2, 0.04, z + 0.02},
                {w / 2, 0.04, z - 0.02},
                {-w / 2, 0.04, z - 0.02}});
    }
}

// radius. A guard over a fan.
void Screen(const Job& job)
{
    const Sculptor s = job.Main();
    const double r = job.line.Number("radius");
    s.In(SOOT).Disc(UP * 0.012, UP, r, 14);
    s.Toned(1.15).Lathe({}, UP, {{r + 0.03, 0}, {r - 0.02, 0.05}}, 14);
    s.Lathe(UP * 0.04, UP, {{r * 0.66, 0}, {r * 0.57, 0}}, 14);
    for (const double angle : {0, 45, 90, 135})
        s.Turned(angle).Block(UP * 0.025, {2 * r, 0.02, 0.03});
    s.Disc(UP * 0.04, UP, r * 0.25, 8);
}

// radius. The armoured cap of a ventilator or a filler.
void Dome(const Job& job)
{
    const double r = job.line.Number("radius");
    job.Main().Toned(1.15).Lathe({}, UP,
                                 {{r * 0.8, -0.02}, {r, r * 0.2}, {r * 0.75, r * 0.48}, {0, r * 0.62}});
}

void Periscope(const Job& job)
{
    job.Main().Slab(UP * -0.03, {0.17, 0.135, 0.13});
    job.paint.In(GLASS).Toned(0.5).Block({0, 0.055, 0.05}, {0.1, 0.04, 0.02});
}

// size (across and along). A vision block.
void Visor(const Job& job)
{
    const double w = job.line.Numbers("size", 2)[0], d = job.line.Numbers("size", 2)[1];
    job.Main().Toned(1.12).Slab(UP * -0.02, {w, 0.08, d});
    job.paint.In(SOOT).Block(UP * 0.055, {w * 0.72, 0.016, 0.03});
}

// It shines ahead from a stalk.
void Headlamp(const Job& job)
{
    const Sculptor s = job.Main().At({0, 0.14, 0.05});
    s.Pipe({{0, -0.16, -0.06}, {}}, 0.02, 4);
    s.Lathe({}, AHEAD, {{0, -0.09}, {0.065, -0.05}, {0.09, 0.04}, {0.07, 0.045}});
    s.In(LAMP).Lathe({}, AHEAD, {{0.072, 0.04}, {0, 0.065}});
}

// A towing eye with its shackle.
void Shackle(const Job& job)
{
    job.Main().Prism({{-0.1, -0.02}, {0.1, -0.02}, {0.05, 0.12}, {-0.05, 0.12}}, -0.025, 0.025);
    job.paint.In(IRON).Hoop({0, 0.08, 0.06}, {0, 1, 0.3}, 0.07, 0.02, 8);
}

// length. A grab rail along z.
void Rail(const Job& job)
{
    const Vector half = AHEAD * (job.line.Number("length") / 2);
    AddHandle(job.Main().Toned(1.5), -half, half, 0.07);
}

// path, radius. Bent rod.
void Bar(const Job& job)
{
    job.Main().Pipe(job.line.Points("path"), job.line.Number("radius", 0.018), 5);
}

// radius. The ring that a machine gun runs round.
void Hoop(const Job& job)
{
    job.Main().Hoop({}, UP, job.line.Number("radius"), 0.04, 16);
}

// height. A whip aerial with a pennant in the line's material.
void Aerial(const Job& job)
{
    const double h = job.line.Number("height");
    job.paint.In(RUBBER).Lathe({}, UP, {{0.045, -0.02}, {0.04, 0.06}, {0.012, 0.14}}, 6);
    job.paint.In(GUNMETAL).Pipe({{}, {0, h, -0.04}}, 0.01, 3);
    const std::vector<Vector> pennant{{0, h, -0.04}, {0.05, h - 0.1, -0.42}, {0, h - 0.17, -0.035}};
    job.Main(RED).Face(pennant);
    job.Main(RED).Back(pennant);
}

} // namespace

const Builders FITTINGS = {{"aerial", Aerial},     {"bar", Bar},       {"cupola", Cupola},
                           {"dome", Dome},         {"grille", Grille}, {"hatch", Hatch},
                           {"headlamp", Headlamp}, {"hoop", Hoop},     {"periscope", Periscope},
                           {"rail", Rail},         {"screen", Screen}, {"shackle", Shackle},
                           {"visor", Visor}};
