// Where the crew sits and what it works with. A piece stands on its place.

#include "content/kit/builders/Job.h"

namespace {

// The height is that of the post. The cushion overlaps its top slightly and ends 0.085 above it,
// and the back leans from the cushion's rear edge.
void AddSeat(const Sculptor& s, double height)
{
    s.In(STEEL).Pipe({{}, UP * height}, 0.035);
    s.In(LEATHER).Box(UP * (height + 0.04), {0.38, 0.09, 0.36}, 0.035);
    const Sculptor back = s.At({0, height + 0.04, -0.19}).Pitched(10);
    back.In(LEATHER).Box(UP * 0.25, {0.36, 0.3, 0.08}, 0.035);
    back.In(STEEL).Block({0, 0.14, -0.045}, {0.08, 0.36, 0.015});
    // Two dark seams, mirrored from one. They lie 0.002 in front of the back's surface, as at the
    // same depth the two would flicker.
    for (const Sculptor& side : back.In(LEATHER).Toned(0.45).BothSides())
        side.At(AHEAD * 0.042).Face({{0.055, 0.14}, {0.067, 0.14}, {0.067, 0.36}, {0.055, 0.36}});
}

// height.
void Seat(const Job& job)
{
    job.paint.In(IVORY).Block(UP * 0.015, {0.3, 0.03, 0.3});
    // The same height as the driver's seat, unless the description gives another.
    AddSeat(job.paint, job.line.Number("height", 0.14));
}

// steering (a wheel instead of levers). The controls reach 0.7 ahead of the seat.
void Driver(const Job& job)
{
    const Sculptor s = job.Main(IVORY);
    // The floor plate runs from -0.27 to 0.71, under both the seat and the pedals.
    s.Block({0, 0.02, 0.22}, {0.48, 0.04, 0.98});
    AddSeat(s, 0.14);
    for (const double x : {-0.14, 0.0, 0.14}) {
        s.In(STEEL).Pipe({{x, 0.03, 0.66}, {x, 0.15, 0.6}}, 0.012, 3);
        s.In(RUBBER).At({x, 0.16, 0.59}).Pitched(50).Block({}, {0.08, 0.02, 0.11});
    }
    if (job.line.Has("steering")) {
        // The column is a unit vector (0.36 + 0.64 = 1). Going 0.4 along it from the hub leads to
        // {0, 0.26, 0.62}, right above the foot of the pipe, so the last piece stands upright.
        const Vector hub{0, 0.5, 0.3}, column{0, 0.6, -0.8};

        s.In(STEEL).Pipe({hub, hub - column * 0.4, {0, 0, 0.62}}, 0.02);
        AddHandwheel(s, hub, column, 0.15);
    } else {
        for (const Sculptor& side : s.BothSides()) {
            side.In(ALLOY).Pipe({{0.12, 0.03, 0.42}, {0.12, 0.3, 0.4}, {0.11, 0.46, 0.32}}, 0.015, 4);
            // The grip starts just short of the lever's end, so that the two overlap.
            side.In(RED).Rod({0.11, 0.45, 0.325}, {0.105, 0.56, 0.27}, 0.025, 6);
        }
    }
    s.In(STEEL).Beam({0.21, 0.02, 0.56}, {0.21, 0.5, 0.52}, 0.025, 0.025);
    const Sculptor panel = s.At({0.04, 0.54, 0.52}).Pitched(-20);
    panel.In(GUNMETAL).Box({}, {0.38, 0.17, 0.05});
    for (const double x : {-0.115, 0.0, 0.115})
        AddDial(panel, {x, 0, -0.025}, -AHEAD, x == 0 ? 0.06 : 0.045);
}

// radius, height, seats. The floor that turns with the turret, hung from a toothed ring.
void Basket(const Job& job)
{
    const Sculptor s = job.Main(IVORY);
    // The floor is narrower than the ring, and the struts below lean out to make up the
    // difference.
    const double r = job.line.Number("radius"), h = job.line.Number("height"), floor = r * 0.84;
    s.Lathe({}, UP, {{0, 0}, {floor, 0}, {floor, 0.09}, {floor - 0.03, 0.04}}, 16);
    // Begins at the point where the rim's profile ended, so that plate and rim join without a gap.
    s.In(IRON).Lathe({}, UP, {{floor - 0.03, 0.04}, {0, 0.04}}, 16);
    // The profile returns to its first point, which makes a closed ring with no open inner side.
    s.In(STEEL).Lathe(UP * h, UP, {{r - 0.07, -0.08}, {r, 0}, {r - 0.08, 0}, {r - 0.07, -0.08}}, 20);
    // The teeth of the ring point inward, towards the middle of the turret.
    for (const Vector& spoke : Spokes(UP, 24))
        s.In(BRASS).Bolt(spoke * (r - 0.075) + UP * (h - 0.03), -spoke, 0.034);
    for (const Vector& spoke : Spokes(UP, 4))
        s.Pipe({spoke * (floor - 0.02), spoke * floor + UP * (h * 0.6), spoke * (r - 0.04) + UP * (h - 0.04)},
               0.028, 5);

    // Given as shares of the ring's radius. At a radius of 0.8 the first seat stands at {0.4, 0,
    // 0.04}.
    const Vector places[] = {{0.5, 0, 0.05}, {-0.5, 0, -0.15}, {0.25, 0, -0.5}};
    for (int i = 0; i < job.line.Count("seats", 2); ++i)
        AddSeat(s.At(places[i] * r).Scaled({0.8, 0.8, 0.8}), h * (0.45 + 0.1 * i));
    s.In(GREEN).Rod(UP * 0.04, UP * 0.24, r * 0.17, 10);
    // The traverse gear hangs so that its top overlaps the height of the ring. At about 0.69 of
    // the radius it is still above the floor.
    const Vector gear{r * 0.3, h - 0.16, r * 0.62};
    s.In(GREEN).Box(gear, {0.18, 0.2, 0.16});
    // Starts inside the central post, runs out level and then rises straight into the gear.
    s.In(COPPER).Hose({UP * 0.15, {gear.x, 0.15, gear.z}, gear}, 0.018, 4);
    AddHandwheel(s, gear - AHEAD * 0.13, -AHEAD, 0.1);
}

// length. A telescope that looks ahead, centred on its place.
void Sight(const Job& job)
{
    const double length = job.line.Number("length");
    // Modelled at a length of about 1, from the eyecup at -0.52 to the rim at 0.5. All the numbers
    // below are therefore shares of the length, thickness included.
    const Sculptor s = job.Main(IVORY).Scaled({length, length, length});
    s.Lathe({}, AHEAD, {{0.05, -0.4}, {0.05, 0.2}, {0.075, 0.3}, {0.075, 0.46}});
    s.In(BRASS).Lathe({}, AHEAD, {{0.07, 0.42}, {0.09, 0.42}, {0.09, 0.5}, {0.065, 0.5}});
    // Set 0.01 behind the front edge of the brass rim, so that the glass looks recessed.
    s.In(GLASS).Disc(AHEAD * 0.49, AHEAD, 0.07);
    s.In(RUBBER).Lathe({}, AHEAD, {{0, -0.46}, {0.08, -0.52}, {0.05, -0.38}});
    s.In(GUNMETAL).Box(AHEAD * -0.08, {0.17, 0.17, 0.22}, 0.025);
    s.In(BRASS).Rod({0, 0, -0.08}, {0, 0.15, -0.08}, 0.045);
    s.In(BRASS).Rod({-0.14, 0, -0.08}, {0.14, 0, -0.08}, 0.04);
    s.In(STEEL).Pipe({{0, 0.04, -0.2}, {0, 0.15, -0.28}, {0, 0.15, -0.44}}, 0.014, 4);
    s.In(LEATHER).Box({0, 0.15, -0.46}, {0.22, 0.08, 0.06}, 0.02);
    s.In(STEEL).Block({0, -0.15, -0.08}, {0.06, 0.18, 0.1});
}

void Radio(const Job& job)
{
    const Sculptor s = job.Main(GREEN);
    s.Box(UP * 0.13, {0.42, 0.26, 0.22});
    s.In(GUNMETAL).Block({0, 0.13, 0.108}, {0.36, 0.2, 0.01});
    // The panel's front is at 0.108 + 0.005 = 0.113, which is where the dial and the knobs sit.
    // Moving the panel means moving them too.
    AddDial(s, {-0.08, 0.15, 0.113}, AHEAD, 0.065);
    for (const double x : {0.04, 0.12})
        for (const double y : {0.08, 0.17})
            s.In(x < y ? RED : IVORY).Bolt({x, y, 0.113}, AHEAD, 0.022);
    AddHandle(s.In(STEEL), {-0.1, 0.26, 0}, {0.1, 0.26, 0});
}

void Battery(const Job& job)
{
    const Sculptor s = job.Main(RUBBER);
    s.Box(UP * 0.11, {0.24, 0.22, 0.4});
    // The tray is wider and longer than the case by 0.03, so that their sides don't coincide.
    s.In(WOOD).Block(UP * 0.05, {0.27, 0.1, 0.43});
    for (const double z : Spread(4, -0.14, 0.14))
        s.In(YELLOW).Bolt({-0.04, 0.22, z}, UP, 0.02);
    // Both terminals start inside the case, whose top is at 0.22. Their colours tell the two poles
    // apart.
    s.In(RED).Rod({0.06, 0.2, 0.13}, {0.06, 0.26, 0.13}, 0.022, 5);
    s.In(BLUE).Rod({0.06, 0.2, -0.13}, {0.06, 0.26, -0.13}, 0.022, 5);
}

// An extinguisher or an air bottle.
void Bottle(const Job& job)
{
    const Sculptor s = job.Main(RED);
    s.Lathe({}, UP, {{0, 0}, {0.065, 0}, {0.065, 0.3}, {0.05, 0.345}, {0.015, 0.37}}, 8);
    // A band around the body with the same eight sides and 0.003 more radius, just enough to lie
    // on top of the paint.
    s.In(WHITE).Pipe({UP * 0.14, UP * 0.22}, 0.068, 8);
    s.In(BRASS).Block({0.015, 0.39, 0}, {0.08, 0.05, 0.03});
}

// size. A ribbed wall across the hull with an inspection door.
void Bulkhead(const Job& job)
{
    const Sculptor s = job.Main(IVORY);
    // Width, height and thickness, in that order. The wall stands on its place and is centred on
    // it across and in depth.
    const auto [w, h, d] = job.line.Point("size");
    s.Box(UP * (h / 2), {w, h, d});
    for (const double x : {-w * 0.46, -w * 0.22, w * 0.22, w * 0.46})
        s.Toned(0.8).Block({x, h / 2, 0}, {0.04, h * 0.96, d + 0.05});
    // The smaller of two limits keeps the door round and inside the wall. At 1.5 by 0.8 it is
    // min(0.27, 0.24) = 0.24. The limit of 0.18 of the width also keeps it between the inner ribs
    // at 0.22.
    s.In(TEAL).Rod({0, h * 0.5, -d}, {0, h * 0.5, d}, std::min(w * 0.18, h * 0.3), 12);
    // Both limits are smaller than those of the door, so the bolts stay on it in any proportion.
    // They are on the front face only.
    s.In(ALLOY).BoltCircle({0, h * 0.5, d}, AHEAD, std::min(w * 0.14, h * 0.24), 8, 0.02);
    for (const Sculptor& side : s.In(SOOT).BothSides())
        for (const double y : Spread(5, h * 0.45, h * 0.85))
            side.Block({w * 0.34, y, 0}, {w * 0.15, 0.025, d + 0.01});
}

} // namespace

const Builders STATIONS = {{"basket", Basket},     {"battery", Battery}, {"bottle", Bottle},
                           {"bulkhead", Bulkhead}, {"driver", Driver},   {"radio", Radio},
                           {"seat", Seat},         {"sight", Sight}};
