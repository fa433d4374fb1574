// Guns and what they fire. A gun's place is on its bore, where it passes through the armour.

#include "content/kit/builders/Job.h"

namespace {

// length, mount (the height of a pedestal under it). Everything behind the trunnions.
void Breech(const Job& job)
{
    const double length = job.line.Number("length");
    // Modelled for a length of 1, with the place at 0 and the guard's rear end at -0.98. The
    // numbers below are shares of the length, so that a longer breech is thicker too.
    const Sculptor s = job.Main(IVORY).Scaled({length, length, length});
    s.In(STEEL).Rod(AHEAD * -0.45, {}, 0.075, 10);
    s.In(SOOT).Disc(AHEAD * 0.003, AHEAD, 0.045);
    s.Box({0, -0.01, -0.2}, {0.23, 0.19, 0.26}, 0.03);
    // The trunnions, on which the gun tilts. They reach out on both sides of the cradle.
    s.In(BRASS).Rod({-0.19, 0, -0.13}, {0.19, 0, -0.13}, 0.04);
    s.In(STEEL).Box({0, 0, -0.53}, {0.24, 0.25, 0.22}, 0.025);
    s.In(ALLOY).Block({0, -0.03, -0.55}, {0.15, 0.33, 0.1});
    s.In(BRASS).Rod(AHEAD * -0.6, AHEAD * -0.66, 0.06, 10);
    s.In(ALLOY).Pipe({{-0.12, 0, -0.5}, {-0.16, 0.02, -0.5}, {-0.17, 0.14, -0.6}}, 0.012, 4);
    s.In(RED).Ball({-0.17, 0.14, -0.6}, 0.026);
    for (const Sculptor& side : s.BothSides()) {
        side.In(GREEN).Rod({0.07, 0.125, -0.36}, {0.07, 0.125, -0.05}, 0.047, 8);
        side.In(ALLOY).Pipe({{0.07, 0.125, -0.46}, {0.07, 0.125, -0.36}}, 0.02, 5);
        // Ends at x = 0, where it meets its mirror image. The two halves so form one closed guard
        // behind the breech.
        side.Hose({{0.11, -0.04, -0.3}, {0.18, -0.04, -0.42}, {0.18, -0.04, -0.98}, {0, -0.04, -0.98}}, 0.015,
                  5);
    }
    // Stands on one side only, just outside the guard rail at 0.18.
    s.Block({0.185, 0.02, -0.72}, {0.012, 0.2, 0.4});
    s.In(LEATHER).Block({0, 0, -0.97}, {0.22, 0.16, 0.03});
    s.In(CANVAS).Box({0, -0.15, -0.82}, {0.28, 0.19, 0.27}, 0.05);
    AddHandwheel(s, {0.22, -0.12, -0.28}, ACROSS, 0.085);
    s.In(GUNMETAL).Rod({0.165, 0.08, -0.4}, {0.165, 0.08, -0.05}, 0.022, 6);
    if (job.line.Has("mount")) {
        // The mount is given in true units, but the sculptor scales by the length, so it is
        // divided out here. A mount of 0.9 on a breech of 1.5 gives -0.6, which comes out 0.9
        // below the bore again.
        const double foot = -job.line.Number("mount") / length;
        for (const Sculptor& side : s.BothSides())
            side.Prism({{-0.06, 0.05}, {-0.2, 0.05}, {-0.42, foot}, {-0.02, foot}}, 0.125, 0.155);
        s.In(OXIDE).Box({0, foot, -0.22}, {0.42, 0.05, 0.48});
    }
}

// A round of height 1 standing on its base. Case and nose share the point {0.066, 0.62}; change it
// in both, or they come apart.
void AddShell(const Sculptor& s, Material nose)
{
    s.In(BRASS).Lathe({}, UP, {{0, 0}, {0.08, 0}, {0.066, 0.62}}, 6);
    s.In(nose).Lathe({}, UP, {{0.066, 0.62}, {0.054, 0.82}, {0, 1}}, 6);
}

// length, grid (across and deep), stout (how much fatter than usual). A rack of upright rounds.
void Shells(const Job& job)
{
    // Stout only widens: a length of 0.6 and a stout of 1.2 give a girth of 0.72 and leave the
    // height alone. The rack is scaled with its rounds, so they still fit.
    const double length = job.line.Number("length"), girth = length * job.line.Number("stout", 1);
    const Sculptor s = job.Main(IVORY).Scaled({girth, length, girth});
    const std::vector<double>& grid = job.line.Numbers("grid", 2);
    // A cell of 0.18 for each round, whose case is 0.16 across. Four rounds across make a rack
    // 0.72 wide before scaling.
    const double w = grid[0] * 0.18, d = grid[1] * 0.18;
    const Material noses[] = {GUNMETAL, RED, GUNMETAL, GREEN};
    int count = 0;
    for (const double z : Spread(int(grid[1]), -d / 2, d / 2))
        for (const double x : Spread(int(grid[0]), -w / 2, w / 2))
            AddShell(s.At({x, 0.03, z}), noses[count++ / 2 % std::size(noses)]);
    s.Block(UP * 0.015, {w + 0.04, 0.03, d + 0.04});
    s.Block(UP * 0.36, {w + 0.04, 0.03, d + 0.04});
    for (const Sculptor& side : s.BothSides())
        for (const double z : {-d / 2, d / 2})
            side.Block({w / 2, 0.19, z}, {0.03, 0.34, 0.03});
}

// A box of cartridges with its belt hanging out.
void Ammo(const Job& job)
{
    const Sculptor s = job.Main(GREEN);
    s.Box(UP * 0.1, {0.3, 0.2, 0.16});
    s.In(IVORY).Block(UP * 0.1, {0.16, 0.03, 0.166});
    for (int i = 0; i < 7; ++i) {
        // Five cartridges lie in a row just above the lid. The last two hang beside the box, at x
        // 0.17 and heights of 0.19 and 0.142, so that the belt seems to bend over its edge.
        const Vector at = i < 5 ? Vector{-0.08 + i * 0.05, 0.22, 0} : Vector{0.17, 0.43 - i * 0.048, 0};
        s.In(BRASS).Lathe(at, AHEAD, {{0, -0.07}, {0.022, -0.07}, {0.02, 0.03}, {0, 0.085}}, 4);
    }
}

// ball (a mount in the armour), pan (a flat magazine), pintle (the height of a post from its place up to the
// gun).
void MachineGun(const Job& job)
{
    // Without a pintle this is 0 and the gun lies right on its place. With one, only the gun is
    // lifted; the post and the ball are drawn from the place itself.
    const double post = job.line.Number("pintle", 0);
    const Sculptor s = job.Main(GUNMETAL).At(UP * post);
    if (post > 0)
        job.paint.Pipe({{}, UP * post}, 0.028);
    if (job.line.Has("ball"))
        job.paint.Scaled({1, 1, 0.8}).Ball(AHEAD * -0.03, job.line.Number("ball"), 10);
    s.Rod(AHEAD * -0.14, AHEAD * 0.3, 0.03);
    s.Lathe({}, AHEAD, {{0.015, 0.3}, {0.015, 0.42}, {0.026, 0.47}, {0, 0.46}}, 6);
    for (const double z : Spread(3, 0.08, 0.3))
        s.In(SOOT).Block(AHEAD * z, {0.06, 0.018, 0.028});
    s.Block(AHEAD * -0.28, {0.07, 0.095, 0.32});
    // The outline is given as pairs of z and y, and the last two numbers are the thickness across.
    s.In(WOOD).Prism({{-0.44, 0.03}, {-0.6, 0.035}, {-0.6, -0.08}, {-0.44, -0.03}}, -0.02, 0.02);
    s.In(WOOD).Beam({0, -0.04, -0.36}, {0, -0.15, -0.4}, 0.03, 0.04);
    if (job.line.Has("pan")) {
        // The pan lies on top of the receiver. Otherwise the gun is fed from a box at its side,
        // with a short piece of belt leading in.
        s.In(STEEL).Drum({0, 0.05, -0.26}, {0, 0.1, -0.26}, 0.095, 10);
    } else {
        s.In(GREEN).Block({0.12, -0.04, -0.26}, {0.11, 0.13, 0.15});
        s.In(BRASS).Block({0.08, 0.03, -0.26}, {0.12, 0.018, 0.09});
    }
}

// A muzzle brake, starting at the place and `size` long: chambers between baffles, open at the sides.
void AddBrake(const Sculptor& s, double radius, double size, int chambers)
{
    // The collar takes the first fifth of the size, and the chambers share the rest evenly.
    const double step = size * 0.8 / chambers;
    s.Lathe({}, AHEAD, {{radius * 0.6, -0.06}, {radius * 0.75, 0}, {radius, size * 0.2}, {0, size * 0.2}},
            10);
    for (int i = 1; i <= chambers; ++i)
        s.Rod(AHEAD * (size * 0.2 + step * (i - 0.35)), AHEAD * (size * 0.2 + step * i), radius, 10);
    for (const double y : {-0.76, 0.76})
        s.Block({0, radius * y, size * 0.58}, {radius * 0.9, radius * 0.36, size * 0.8});
    // A dark core seen through the openings. It ends 0.004 past the muzzle and so also serves as
    // the bore.
    s.In(SOOT).Rod(AHEAD * (size * 0.2), AHEAD * (size + 0.004), radius * 0.52, 8);
}

// length, radius, sleeve (length and radius of a thicker root), brake (length, radius, chambers), rings.
void Cannon(const Job& job)
{
    const Sculptor s = job.Main();
    const Line& line = job.line;
    const double r = line.Number("radius");
    // The given length includes the brake, whose first number is its own length. A gun of 4 with a
    // brake of 0.5 has a barrel of 3.5, and the brake begins there.
    const double length = line.Number("length") - (line.Has("brake") ? line.Number("brake") : 0);
    std::vector<Sculptor::Turn> profile;
    // Cuts the barrel into pieces shorter than 0.55: 3.5 gives 7 pieces of 0.5. The radius falls
    // evenly from 1.3 times r at the root to r at the muzzle.
    for (int i = 0, steps = int(length / 0.55) + 1; i <= steps; ++i)
        profile.push_back({r * Mix(1.3, 1.0, double(i) / steps), length * i / steps});
    s.Lathe({}, AHEAD, profile, 10);
    if (line.Has("sleeve")) {
        const double end = line.Numbers("sleeve", 2)[0], wide = line.Numbers("sleeve", 2)[1];
        // The profile drops to r just past the sleeve's end. The barrel is thicker than r there,
        // so the edge closes inside it.
        s.Lathe({}, AHEAD, {{wide, 0}, {wide * 0.96, end}, {r, end + 0.03}}, 10);
    }
    if (line.Has("brake")) {
        const std::vector<double>& brake = line.Numbers("brake", 3);
        AddBrake(s.At(AHEAD * length), brake[1], brake[0], int(brake[2]));
    } else {
        s.Lathe(AHEAD * length, AHEAD, {{r, -0.12}, {r * 1.18, -0.1}, {r * 1.18, 0.01}, {r * 0.7, 0.01}}, 12);
        // The bore lies a little inside the muzzle's front edge at 0.01, and is wider than the
        // opening of 0.7 of r, so that no rim of light shows around it.
        s.In(SOOT).Disc(AHEAD * (length + 0.002), AHEAD, r * 0.8, 12);
    }
    for (int i = 0; i < line.Count("rings", 0); ++i) {
        // Rings are counted from the muzzle end backwards, 0.09 apart. On a barrel of 3.5 the
        // first is at 2.87 and the second at 2.78.
        const double z = length * 0.82 - i * 0.09;
        s.In(WHITE).Pipe({AHEAD * z, AHEAD * (z + 0.04)}, r * 1.1 + 0.006, 10);
    }
}

// A cluster of smoke pots.
void Smoke(const Job& job)
{
    for (const int i : {0, 1, 2}) {
        // Each pot is 0.1 higher than the last and turned 14 degrees further: 10, 24 and 38. The
        // pitch comes after the turn, so all three rise at the same angle while they fan out.
        const Sculptor pot = job.Main().At(UP * (i * 0.1)).Turned(10 + i * 14).Pitched(35);
        pot.Rod(AHEAD * -0.06, AHEAD * 0.16, 0.045, 7);
        pot.In(SOOT).Disc(AHEAD * 0.163, AHEAD, 0.034, 7);
    }
}

} // namespace

const Builders WEAPONS = {{"ammo", Ammo},     {"breech", Breech},
                          {"cannon", Cannon}, {"machinegun", MachineGun},
                          {"shells", Shells}, {"smoke", Smoke}};
