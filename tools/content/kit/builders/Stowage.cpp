// What the crew straps to the outside. A piece lies on its place, lengthwise along z.

#include "content/kit/builders/Job.h"

namespace {

// Shared by the shovel and the axe: the wooden handle and two clamps that hold it. The clamps keep
// the material of the paint itself, not the wood.
void AddHaft(const Job& job, double from, double to)
{
    job.paint.In(WOOD).Rod({0, 0.035, from}, {0, 0.035, to}, 0.022, 5);
    for (const double z : Spread(2, from, to))
        job.paint.Block({0, 0.03, z}, {0.07, 0.065, 0.025});
}

void Shovel(const Job& job)
{
    AddHaft(job, -0.5, 0.25);
    // The blade begins at 0.22, before the handle ends at 0.25, so that they overlap. The roll
    // lays the outline flat, and the last two numbers then place it around the handle's height of
    // 0.035.
    job.paint.In(STEEL).Rolled(90).Prism({{0.22, -0.1}, {0.42, -0.1}, {0.53, 0}, {0.42, 0.1}, {0.22, 0.1}},
                                         -0.045, -0.025);
}

void Axe(const Job& job)
{
    AddHaft(job, -0.38, 0.38);
    // The head crosses the handle near its front end. It is thicker than the shovel's blade, 0.045
    // against 0.02, so that the wood passes through it.
    job.paint.In(STEEL).Rolled(90).Prism({{0.28, -0.06}, {0.36, -0.06}, {0.4, 0.15}, {0.24, 0.15}}, -0.06,
                                         -0.015);
}

// length. A tow rope laid in a long loop.
void Cable(const Job& job)
{
    const Sculptor s = job.Main(IRON).At(UP * 0.03);
    const double half = job.line.Number("length") / 2;
    // One rope out and back, pinched in the middle. The ends are staggered by 0.2, because the two
    // eyes would overlap if they lay side by side.
    s.Hose({{0.06, 0, half - 0.1},
            {0.04, 0, 0},
            {0.08, 0, -half},
            {-0.08, 0, -half},
            {-0.04, 0, 0},
            {-0.06, 0, half - 0.3}},
           0.02, 4);
    // The centre is one radius, 0.06, ahead of the rope's end at half - 0.1, so the rope meets the
    // edge of the eye. The other eye follows the same rule from half - 0.3.
    s.Hoop({0.06, 0, half - 0.04}, UP, 0.06, 0.02, 7);
    s.Hoop({-0.06, 0, half - 0.24}, UP, 0.06, 0.02, 7);
    // Drawn from the place itself and not from the raised sculptor, so the clamps sit on the
    // surface and enclose the rope.
    for (const double z : {-half * 0.5, half * 0.3})
        job.paint.Block({0, 0.03, z}, {0.19, 0.06, 0.035});
}

// size. A locker or a crate.
void Bin(const Job& job)
{
    const Sculptor s = job.Main();
    const auto [w, h, d] = job.line.Point("size");
    s.Box(UP * (h * 0.45), {w, h * 0.9, d});
    // The lid is centred on the top edge of the body: at a height of 0.4 the body ends at 0.36 and
    // the lid spans 0.32 to 0.4. The total is thus the given height.
    s.Toned(1.2).Box(UP * (h * 0.9), {w + 0.025, h * 0.2, d + 0.025});
    for (const double z : {-d * 0.28, d * 0.28})
        s.In(GUNMETAL).Block({0, h * 0.74, z}, {w + 0.04, h * 0.24, 0.035});
}

// radius, length. A drum of spare fuel.
void Barrel(const Job& job)
{
    const double r = job.line.Number("radius"), half = job.line.Number("length") / 2;
    // Lifts the axis so that the drum clears its place by 0.02. The cradles below fill that gap
    // once the radius is about 0.13 or more.
    const Sculptor s = job.Main().At(UP * (r + 0.02));
    s.Drum(AHEAD * -half, AHEAD * half, r);
    for (const double z : {-half * 0.55, half * 0.55}) {
        s.In(GUNMETAL).Pipe({AHEAD * (z - 0.02), AHEAD * (z + 0.02)}, r + 0.008, 12);
        s.Block({0, -r * 0.9, z}, {r * 1.2, r * 0.5, 0.04});
    }
}

// radius, length. A rolled tarpaulin, or in wood a beam to free a bogged vehicle.
void Bedroll(const Job& job)
{
    const double r = job.line.Number("radius"), half = job.line.Number("length") / 2;
    const Sculptor s = job.Main(CANVAS).At(UP * (r * 0.9));
    // The roll is pinched to 0.88 of its radius at 0.55 of the half length, where the straps go.
    // The straps, at 0.96, lie in these hollows: move both together.
    s.Lathe({}, AHEAD,
            {{0, -half},
             {r * 0.8, -half},
             {r, -half * 0.85},
             {r * 0.88, -half * 0.55},
             {r * 1.04, 0},
             {r * 0.88, half * 0.55},
             {r, half * 0.85},
             {r * 0.8, half},
             {0, half}},
            8);
    for (const double z : {-half * 0.55, half * 0.55})
        s.In(LEATHER).Pipe({AHEAD * (z - 0.025), AHEAD * (z + 0.025)}, r * 0.96, 8);
}

// It stands upright.
void Can(const Job& job)
{
    const Sculptor s = job.Main(GREEN);
    s.Box(UP * 0.2, {0.16, 0.4, 0.32});
    // Slightly wider than the can but only half as long, so it shows as a pressed panel on the two
    // broad sides.
    s.Toned(0.7).Block(UP * 0.2, {0.168, 0.2, 0.16});
    AddHandle(s, {0, 0.39, -0.12}, {0, 0.39, 0.05});
    s.In(STEEL).Bolt({0, 0.4, 0.1}, UP, 0.035);
}

// count. Spare links of the vehicle's track.
void Links(const Job& job)
{
    const int count = job.line.Count("count", 3);
    const double length = job.layout.linkLength;
    // Centres the whole row on its place, whatever the count.
    for (const double z : Spread(count, -length * count / 2, length * count / 2))
        AddTrackLink(job.Main(TRACK).At({0, TRACK_THICKNESS / 2, z}).Rolled(180), job.layout.trackWidth,
                     length, false);
}

} // namespace

const Builders STOWAGE = {{"axe", Axe},     {"barrel", Barrel}, {"bedroll", Bedroll}, {"bin", Bin},
                          {"cable", Cable}, {"can", Can},       {"links", Links},     {"shovel", Shovel}};
