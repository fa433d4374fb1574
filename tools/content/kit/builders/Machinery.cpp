// What drives the vehicle. Unless it says otherwise, a piece stands on its place and `size` is its whole
// extent.

#include "content/kit/builders/Job.h"

namespace {

// Barrel and fins are one turned profile that zigzags between 0.7 of the radius and the whole of
// it. Each fin falls back over 0.14 of the length, which must stay less than the distance between
// fins, or the profile would double back on itself.
void AddFinnedCylinder(const Sculptor& s, Vector base, double length, double radius)
{
    std::vector<Sculptor::Turn> profile{{radius * 0.7, 0}};
    for (const double along : Spread(3, length * 0.1, length))
        profile.insert(profile.end(), {{radius, along}, {radius * 0.7, along + length * 0.14}});
    s.Lathe(base, UP, profile, 6);
}

// Upright on the crankshaft, with its exhaust towards +X.
void AddCylinderBank(const Sculptor& s, const Line& line, Vector size)
{
    const auto [w, h, d] = size;
    const int count = line.Count("cylinders", 6);
    // The second limit keeps neighbours apart: with d = 1.2 and six cylinders each has 0.2 of the
    // length, so the radius is at most 0.096 and the diameter 0.192.
    const double radius = std::min(w * 0.52, d / count * 0.48);
    const Vector manifold{w * 0.82, h * 0.56, 0};
    for (const double z : Spread(count, -d / 2, d / 2)) {
        if (line.Has("finned"))
            AddFinnedCylinder(s.In(STEEL), {0, h * 0.25, z}, h * 0.5, radius);
        else
            s.In(STEEL).Pipe({{0, h * 0.25, z}, {0, h * 0.72, z}}, radius, 7);
        // The last point is the manifold's line moved to this cylinder's z, so each branch ends in
        // the rod that is drawn along that line after the loop.
        s.In(COPPER).Pipe({{w * 0.4, h * 0.78, z}, {w * 0.74, h * 0.74, z}, manifold + AHEAD * z}, w * 0.11,
                          4);
        s.In(BRASS).Bolt({0, h, z}, UP, std::min(0.028, w * 0.12));
    }
    // This box spans 0.685 to 0.855 of h and so swallows the tops of the cylinders, which end at
    // 0.75 when finned and 0.72 when plain. The next one reaches exactly h, where the brass bolts
    // sit.
    s.Box({0, h * 0.77, 0}, {w, h * 0.17, d});
    s.In(ALLOY).Box({0, h * 0.91, 0}, {w * 0.74, h * 0.18, d * 0.96}, w * 0.17);
    s.In(COPPER).Rod(manifold + AHEAD * (d * 0.46), manifold - AHEAD * (d * 0.56), w * 0.16, 6);
}

// size, cylinders (in each bank), vee (each bank's lean; one bank without it), finned. The flywheel is ahead.
void Engine(const Job& job)
{
    const Sculptor s = job.Main(BLUE);
    const auto [w, h, d] = job.line.Point("size");
    const Vector crank{0, h * 0.3, 0};
    s.Box(crank, {w * 0.52, h * 0.38, d * 0.8}, 0.06);
    s.In(GUNMETAL).Block({0, h * 0.08, 0}, {w * 0.38, h * 0.16, d * 0.66});
    for (const double z : {-d * 0.28, d * 0.28})
        s.In(OXIDE).Block({0, h * 0.12, z}, {w * 0.9, h * 0.07, 0.07});

    // The lean is 0 for upright banks and 1 for flat ones. It blends a bank's height from 0.69 h,
    // which added to the crank's 0.3 h nearly fills the height, to half the width. With w = h = 1
    // and a vee of 30 the lean is 0.25 and the height 0.5175 + 0.125 = 0.6425.
    const double vee = job.line.Number("vee", 0), lean = std::pow(std::sin(Radians(vee)), 2);
    const Vector bank{vee > 0 ? std::min(w, h) * 0.27 : w * 0.42, Mix(h * 0.69, w * 0.5, lean), d * 0.76};
    // The move comes before the roll, so a bank tilts about the crankshaft and not about the
    // floor.
    AddCylinderBank(s.At(crank).Rolled(vee), job.line, bank);
    // Mirroring outside the roll flips the lean and the exhaust side together. Only a positive vee
    // brings this second bank; a negative one merely leans the single bank the other way.
    if (vee > 0)
        AddCylinderBank(s.At(crank).Mirrored().Rolled(vee), job.line, bank);

    // Between two banks the intake sinks from 0.74 h towards 0.5 h as they flatten. A single bank
    // has it at -X, away from the exhaust.
    const Vector intake = vee > 0 ? Vector{0, h * Mix(0.74, 0.5, lean), 0} : Vector{-w * 0.33, h * 0.68, 0};
    s.In(ALLOY).Rod(intake - AHEAD * (d * 0.36), intake + AHEAD * (d * 0.36), h * 0.06, 6);
    for (const double z : {-d * 0.18, d * 0.18}) {
        const Vector foot = intake + AHEAD * z;
        s.In(BRASS).Pipe({foot, foot + UP * (h * 0.18)}, h * 0.05);
        // The cap ends 0.26 h above the intake, so even at the highest intake, 0.74 h, it stays
        // within the engine's height.
        s.In(RED).Lathe(foot, UP, {{0, h * 0.17}, {h * 0.09, h * 0.19}, {h * 0.085, h * 0.23}, {0, h * 0.26}},
                        8);
    }

    // The crankshaft lies at 0.3 h, so a wheel of 0.27 h clears the floor by 0.03 h. Enlarge one
    // only with the other in mind.
    const double wheel = h * 0.27;
    s.In(IRON).Rod(crank + AHEAD * (d * 0.39), crank + AHEAD * (d * 0.5), wheel, 14);
    s.In(ALLOY).BoltCircle(crank + AHEAD * (d * 0.5), AHEAD, wheel * 0.66, 8, 0.02);
    s.In(BRASS).Rod(crank, crank + AHEAD * (d * 0.53), wheel * 0.3);
    const Vector lower = crank - AHEAD * (d * 0.45), upper = lower + UP * (h * 0.34);
    for (const Vector& pulley : {lower, upper})
        s.In(YELLOW).Rod(pulley + AHEAD * 0.08, pulley - AHEAD * 0.03, h * 0.1);
    // The offset equals the pulleys' radius, so the two straight strips touch both pulleys at
    // their sides, as a belt does.
    for (const Vector& side : {ACROSS * (h * 0.1), ACROSS * (-h * 0.1)})
        s.In(RUBBER).Beam(lower + side, upper + side, 0.015, 0.04);
    s.In(SOOT).Rod({w * 0.32, h * 0.24, d * 0.05}, {w * 0.32, h * 0.24, d * 0.34}, h * 0.08);
}

// radius, cylinders. An air-cooled star, centred on its place.
void Radial(const Job& job)
{
    const Sculptor s = job.Main(BLUE);
    const double r = job.line.Number("radius");
    s.Lathe({}, AHEAD,
            {{0, -r * 0.45},
             {r * 0.3, -r * 0.4},
             {r * 0.42, -r * 0.16},
             {r * 0.42, r * 0.16},
             {r * 0.3, r * 0.34},
             {r * 0.14, r * 0.42}},
            12);
    s.In(BRASS).Drum({}, AHEAD * (r * 0.6), r * 0.14, 8);
    s.In(ALLOY).BoltCircle(AHEAD * (r * 0.26), AHEAD, r * 0.36, 9, 0.022);
    s.In(COPPER).Hoop(AHEAD * (-r * 0.38), AHEAD, r * 0.72, r * 0.08, 14);
    s.In(RED).Hoop(AHEAD * (r * 0.22), AHEAD, r * 0.5, r * 0.025);
    const int count = job.line.Count("cylinders", 9);
    for (int i = 0; i < count; ++i) {
        // Inside an arm lengths are fractions of the radius: the cylinder runs from 0.38 to 0.88
        // and the block over it from 0.845 to 0.975. The first arm points straight up.
        const Sculptor arm = s.Rolled(360.0 * i / count).Scaled({r, r, r});
        AddFinnedCylinder(arm.In(STEEL), UP * 0.38, 0.5, 0.2);
        arm.In(GUNMETAL).Block(UP * 0.91, {0.27, 0.13, 0.3});
        // The pipe ends at 0.72 from the axis and 0.38 behind the centre, which is just where the
        // copper hoop runs. Change these numbers together with the hoop's.
        arm.In(COPPER).Pipe({{0, 0.9, -0.1}, {0, 0.88, -0.3}, {0, 0.72, -0.38}}, 0.05, 4);
        for (const Sculptor& side : arm.In(ALLOY).BothSides())
            side.Pipe({{0.03, 0.34, 0.24}, {0.09, 0.92, 0.16}}, 0.02, 3);
    }
    for (const Sculptor& side : s.In(OXIDE).BothSides()) {
        // The strut's foot lies on the block below, which runs from -0.65 r to 0.45 r along z.
        // Both are drawn from s and not from an arm, so their thickness does not grow with the
        // radius.
        side.Beam({r * 0.25, -r * 0.1, -r * 0.3}, {r * 0.85, -r, -r * 0.45}, 0.06, 0.06);
        side.Block({r * 0.85, -r, -r * 0.1}, {0.08, 0.05, r * 1.1});
    }
}

// Each side is laid out from the middle in fractions of half the span: housing to 0.4, drum from
// 0.5 to 0.76, final drive from 0.86 to 1. The caps add a fixed 0.05 beyond each end, so the whole
// is 0.1 wider than span.
void AddAxle(const Sculptor& s, double span, double radius)
{
    const double end = span / 2;
    s.In(ALLOY).Pipe({ACROSS * -end, ACROSS * end}, radius * 0.24);
    for (const Sculptor& side : s.BothSides()) {
        side.Lathe({}, ACROSS,
                   {{radius, 0}, {radius * 0.9, end * 0.2}, {radius * 0.45, end * 0.38}, {0, end * 0.4}}, 12);
        side.In(IRON).Rod(ACROSS * (end * 0.5), ACROSS * (end * 0.76), radius * 0.9, 12);
        // A radius of 0.93 against the drum's 0.9 lets the band show on top of it.
        side.In(COPPER).Lathe({}, ACROSS, {{radius * 0.93, end * 0.58}, {radius * 0.93, end * 0.68}}, 12);
        side.In(GUNMETAL).Block({end * 0.63, radius * 0.9, 0}, {end * 0.13, radius * 0.25, radius * 0.5});
        side.Rod(ACROSS * (end * 0.86), ACROSS * end, radius * 0.78, 12);
        side.In(BRASS).BoltCircle(ACROSS * end, ACROSS, radius * 0.56, 6, 0.022);
        side.In(ALLOY).Rod(ACROSS * end, ACROSS * (end + 0.05), radius * 0.26, 6);
    }
    // The wider disc covers the seam where the two halves of the housing meet.
    s.Toned(0.7).Rod(ACROSS * -0.02, ACROSS * 0.02, radius * 1.08, 12);
}

// span, radius. A differential with steering brakes and final drives, centred on its place.
void Axle(const Job& job)
{
    AddAxle(job.Main(TEAL), job.line.Number("span"), job.line.Number("radius"));
}

// size, span (of an axle at its place, if it has one). The case reaches back from its place.
void Gearbox(const Job& job)
{
    const Sculptor s = job.Main(TEAL);
    const auto [w, h, d] = job.line.Point("size");
    if (job.line.Has("span"))
        AddAxle(s, job.line.Number("span"), h * 0.5);
    // The case is centred on the place in height, and runs from -0.09 d to -0.75 d along z. The
    // bell housing starts at -0.74 d, a little inside it, and ends at -d, so nothing but the axle
    // reaches ahead of the place.
    const Vector middle{0, 0, -d * 0.42};
    s.Box(middle, {w, h * 0.84, d * 0.66}, 0.06);
    for (const double z : Spread(4, -d * 0.7, -d * 0.2))
        s.Toned(1.25).Block({0, -h * 0.06, z}, {w + 0.05, h * 0.62, 0.025});
    s.In(ALLOY).Slab(middle + UP * (h * 0.4), {w * 0.72, h * 0.1, d * 0.46});
    for (const Sculptor& side : s.In(GUNMETAL).BothSides())
        for (const double z : Spread(3, -d * 0.66, -d * 0.18))
            side.Bolt({w * 0.26, h * 0.5, z}, UP, 0.02);
    s.In(IRON).Lathe(
        {0, 0, -d * 0.74}, -AHEAD,
        {{h * 0.3, 0}, {h * 0.46, d * 0.12}, {h * 0.46, d * 0.22}, {h * 0.14, d * 0.26}, {0, d * 0.26}}, 12);
    // The lever's offsets are fixed, so it keeps its size on a gearbox of any size.
    const Vector foot{0, h * 0.5, -d * 0.52}, knob = foot + Vector{0.06, 0.15, -0.1};
    s.In(RUBBER).Lathe(foot, UP, {{0.06, 0}, {0.01, 0.06}}, 6);
    s.In(ALLOY).Pipe({foot, knob}, 0.014, 4);
    s.In(RED).Ball(knob, 0.035);
    s.In(BRASS).Rod({0, h * 0.5, -d * 0.3}, {0, h * 0.57, -d * 0.3}, 0.04, 6);
}

// size (across and along). The bearers on the floor that everything else is bolted to.
void Bearers(const Job& job)
{
    const Sculptor s = job.Main(OXIDE);
    const double w = job.line.Numbers("size", 2)[0], d = job.line.Numbers("size", 2)[1];
    for (const Sculptor& side : s.BothSides())
        side.Block(ACROSS * (w * 0.3), {0.08, 0.06, d});
    // One crosspiece goes to each whole 0.7 of the length: 2 gives two, and less than 0.7 gives
    // none. They are thinner than the bearers, 0.0225 above the middle against 0.03, so their top
    // faces do not coincide where they cross.
    for (const double z : Spread(int(d / 0.7), -d / 2, d / 2))
        s.Toned(0.8).Block(AHEAD * z, {w, 0.045, 0.08});
}

// path. A propeller shaft with a coupling at each point.
void Shaft(const Job& job)
{
    const std::vector<Vector> path = job.line.Points("path");
    job.Main(ALLOY).Pipe(path, 0.04);
    // All couplings share the direction from the first point to the last, even on a bent path, so
    // those two points must differ.
    const Vector along = Unit(path.back() - path.front()) * 0.045;
    for (const Vector& joint : path)
        job.paint.In(BRASS).Rod(joint - along, joint + along, 0.075);
}

// size. Air passes through it along z.
void Radiator(const Job& job)
{
    const Sculptor s = job.Main(GUNMETAL);
    const auto [w, h, d] = job.line.Point("size");
    s.In(COPPER).Toned(0.2).Block({0, h / 2, 0}, {w * 0.96, h * 0.8, d * 0.4});
    // The calls act on the pipe from the last to the first. The turn by 45 sets its four-sided
    // section before the squash, and the turn by 90 after it swings the long side from x to z, the
    // way the air goes. Their order matters.
    for (const double x : Spread(int(w / 0.06), -w * 0.46, w * 0.46))
        s.In(COPPER)
            .At(ACROSS * x)
            .Turned(90)
            .Scaled({d * 0.42, 1, 0.03})
            .Turned(45)
            .Pipe({UP * (h * 0.1), UP * (h * 0.85)}, 1, 4);
    s.In(BRASS).Box({0, h * 0.9, 0}, {w, h * 0.18, d});
    s.Block({0, h * 0.07, 0}, {w, h * 0.14, d});
    // The strips run from 0.1 h to 0.9 h, so their ends are buried in the lower tank, which
    // reaches 0.14 h, and in the upper one, which starts at 0.81 h.
    for (const Sculptor& side : s.BothSides())
        side.Block({w / 2 - 0.02, h / 2, 0}, {0.035, h * 0.8, d * 0.9});
    s.Block({0, h * 0.48, 0}, {w * 0.96, 0.02, d * 0.78});
    s.In(ALLOY).Rod({w * 0.25, h * 0.95, 0}, {w * 0.25, h + 0.03, 0}, 0.04);
    s.In(RUBBER).Hose(
        {{-w * 0.3, h * 0.9, 0}, {-w * 0.3, h * 0.9, d / 2 + 0.1}, {-w * 0.3, h * 0.6, d / 2 + 0.1}}, 0.03);
}

// radius. It blows along y, and its motor hangs below its place.
void Fan(const Job& job)
{
    const double r = job.line.Number("radius");
    const Sculptor s = job.Main(GREEN).Scaled({r, r, r});
    // Lengths here are fractions of the radius. The profile returns to its first point, which
    // gives the ring an inner wall as well as an outer one.
    s.Lathe({}, UP, {{0.92, -0.2}, {1, -0.2}, {1.03, 0.2}, {0.92, 0.2}, {0.92, -0.2}}, r > 0.35 ? 16 : 12);
    s.In(RED).Lathe({}, UP, {{0.28, -0.1}, {0.22, 0.18}, {0, 0.28}}, 8);
    s.In(IRON).Rod(UP * -0.55, UP * -0.1, 0.28);
    for (int i = 0; i < 8; ++i) {
        // The blade is pitched about its own length first and then turned to its place round the
        // hub. Its farthest corner is 0.893 from the axis, which clears the ring's inner wall at
        // 0.92.
        const Sculptor blade = s.In(ALLOY).Turned(45 * i).Pitched(26);
        const std::vector<Vector> outline{{0.2, 0, 0.07}, {0.84, 0, 0.24}, {0.87, 0, -0.2}, {0.2, 0, -0.07}};
        blade.Face(outline);
        blade.Back(outline);
    }
    // The struts reach 0.97 from the axis, so they end beneath the ring and not in the open.
    for (const double angle : {45, 135})
        s.Turned(angle).Block(UP * -0.24, {1.94, 0.07, 0.12});
}

// radius, height. An oil-bath air cleaner, its hose leading back.
void Filter(const Job& job)
{
    const Sculptor s = job.Main(YELLOW);
    const double r = job.line.Number("radius"), h = job.line.Number("height");
    s.In(GUNMETAL).Lathe(
        {}, UP, {{0, 0}, {r * 0.9, 0}, {r * 1.04, h * 0.08}, {r * 1.04, h * 0.26}, {r * 0.8, h * 0.26}}, 12);
    s.Lathe({}, UP, {{r * 0.94, h * 0.26}, {r * 0.94, h * 0.66}}, 12);
    s.In(ALLOY).Lathe(
        {}, UP,
        {{r * 0.9, h * 0.64}, {r * 1.06, h * 0.66}, {r * 1.06, h * 0.74}, {r * 0.7, h * 0.84}, {0, h * 0.87}},
        12);
    // The straps span 0.22 h to 0.68 h and so overlap both the bowl's rim and the lid.
    for (const Vector& spoke : Spokes(UP, 4))
        s.In(STEEL).Block(spoke * r + UP * (h * 0.45), {0.025, h * 0.46, 0.025});
    // The hose starts inside the lid, whose top is at 0.87 h, so its open end is hidden.
    s.In(RUBBER).Hose({UP * (h * 0.8), UP * h, {0, h, -r * 1.7}, {0, h * 0.6, -r * 2}}, r * 0.3);
}

// size.
void FuelTank(const Job& job)
{
    const Sculptor s = job.Main(OXIDE);
    const auto [w, h, d] = job.line.Point("size");
    const double bevel = std::min(w, h) * 0.17;
    s.Box(UP * (h / 2), {w, h, d}, bevel);
    s.Toned(1.3).Block(UP * (h / 2), {w + 0.02, 0.018, d - 2 * bevel});
    for (const double z : {-d * 0.28, d * 0.28}) {
        // The strap follows the tank's bevelled section 0.012 outside it, but its bottom stays at
        // 0 so that the tank still stands flat on its place.
        const double x = w / 2 + 0.012, top = h + 0.012;
        s.In(GUNMETAL).At(AHEAD * z).Turned(90).Prism(
            {{-x, 0}, {x, 0}, {x, top - bevel}, {x - bevel, top}, {bevel - x, top}, {-x, top - bevel}},
            -0.028, 0.028);
    }
    s.In(BRASS).Rod(UP * (h - 0.02), UP * (h + 0.05), std::min(0.07, w * 0.25), 8);
    AddDial(s, {0, h * 0.7, d / 2}, AHEAD, std::min(0.06, h * 0.14));
    s.In(COPPER).Hose({{0, h * 0.25, d / 2}, {0, h * 0.25, d / 2 + 0.06}, {0, 0, d / 2 + 0.06}}, 0.014, 4);
}

// path, radius. It starts at a flange and ends open.
void Pipe(const Job& job)
{
    const Sculptor s = job.Main(RUST);
    const std::vector<Vector> path = job.line.Points("path");
    const double r = job.line.Number("radius", 0.05);
    s.Hose(path, r, 6);
    // The flange takes its direction from the first two points and the open end from the last two,
    // so the path needs at least two, and these must not coincide.
    s.In(STEEL).Rod(path[0], path[0] + Unit(path[1] - path[0]) * 0.04, r * 1.55, 6);
    const Vector out = path.back() - path[path.size() - 2];
    s.In(STEEL).Lathe(path.back(), out, {{r * 0.9, -0.1}, {r * 1.2, 0.02}, {r * 0.9, 0.02}}, 8);
    // The dark disc closes the end of the hose just behind the collar's lip, so the pipe looks
    // hollow.
    s.In(SOOT).Disc(path.back() + Unit(out) * 0.005, out, r, 8);
}

// radius, length. Along z, centred on its place.
void Muffler(const Job& job)
{
    const Sculptor s = job.Main(RUST);
    const double r = job.line.Number("radius"), half = job.line.Number("length") / 2;
    // The rounded ends take 0.55 r each, so the length must exceed 1.1 r or the profile would run
    // backwards. With r = 0.1 and a length of 0.8 the full width lasts from -0.345 to 0.345.
    s.Lathe({}, AHEAD,
            {{0, -half},
             {r * 0.7, r * 0.15 - half},
             {r, r * 0.55 - half},
             {r, half - r * 0.55},
             {r * 0.7, half - r * 0.15},
             {0, half}});
    for (const double z : {-half * 0.5, half * 0.5})
        s.In(STEEL).Pipe({AHEAD * (z - 0.025), AHEAD * (z + 0.025)}, r * 1.05, 10);
}

} // namespace

// The builders above are local to this file, so this table is the only way to reach them; a new
// one needs its verb here.
const Builders MACHINERY = {{"axle", Axle},       {"bearers", Bearers},   {"engine", Engine},
                            {"fan", Fan},         {"filter", Filter},     {"fueltank", FuelTank},
                            {"gearbox", Gearbox}, {"muffler", Muffler},   {"pipe", Pipe},
                            {"radial", Radial},   {"radiator", Radiator}, {"shaft", Shaft}};
