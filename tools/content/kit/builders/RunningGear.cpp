// Wheels, springs and tracks. They take their places from the head of the description, and build both sides.

#include "content/kit/builders/Job.h"

namespace {

using Wheel = Layout::Wheel;

const Material WORN_STEEL{Color(0x726e68)};

// The x is the distance out from the middle of the hull. TrackLine leaves it at 0, since Tracks
// moves the finished line out to trackX itself.
Vector Hub(const Wheel& wheel, double x = 0)
{
    return {x, wheel.y, wheel.z};
}

// The inner edge of the track less a gap of 0.04. With trackX 1.2 and trackWidth 0.4 it lies at
// 1.2 - 0.2 - 0.04 = 0.96.
double HullSide(const Layout& layout)
{
    return layout.trackX - layout.trackWidth / 2 - 0.04;
}

// The limits themselves fall to the coarser step: a radius of exactly 0.36 gets 12 sides, and one
// of exactly 0.18 gets 9.
int SidesFor(double radius)
{
    return radius > 0.36 ? 15 : radius > 0.18 ? 12 : 9;
}

// With neither spokes nor holes a full-sized wheel gets a ring of bolts instead. Callers name the
// fields in their initializers, so these must keep the order of declaration.
struct WheelStyle {
    Material tyre = RUBBER;
    int spokes = 0; // Dark openings between so many spokes.
    int holes = 0;
    bool hidden = false; // Mostly behind other wheels, and so spared its detail.
};

// Its face looks along +X from the place.
void AddWheel(const Sculptor& place, double radius, double width, const WheelStyle& style)
{
    // Only y and z are scaled. In the profiles below, the first number is thus a share of the
    // radius, while the second, along the axle, stays in true units.
    const Sculptor s = place.Scaled({1, radius, radius});
    // Halving the radius of a hidden wheel makes it coarser: at 0.4 it counts as 0.2 and gets 12
    // sides, not 15.
    const int sides = SidesFor(style.hidden ? radius / 2 : radius);
    // Negative, because the face sinks inward from the rim. A wheel 0.1 wide is dished by 0.04;
    // from a width of 0.125 up the depth stays at 0.05.
    const double dish = -std::min(0.05, width * 0.4);
    s.In(style.tyre).Lathe({}, ACROSS, {{1, -width}, {1, 0}, {0.84, 0.004}}, sides);
    s.Toned(0.7).Disc(ACROSS * -width, ACROSS, -1, sides);
    // Small and hidden wheels stop here with a plain cone, so any spokes or holes in their style
    // are ignored.
    if (style.hidden || radius < 0.18) {
        s.Lathe({}, ACROSS, {{0.84, 0.004}, {0.3, dish / 2}, {0, 0.03}}, sides);
        return;
    }
    s.Toned(1.4).Lathe({}, ACROSS, {{0.84, 0.004}, {0.76, 0.012}}, sides);
    // Each of these rings starts at the radius and depth where the last one ended, at 0.76 and
    // then 0.72. Change such a pair in both places, or a gap opens in the face.
    s.Toned(0.6).Lathe({}, ACROSS, {{0.76, 0.012}, {0.72, dish}}, sides);
    s.Lathe({}, ACROSS, {{0.72, dish}, {0, dish * 0.4}}, sides);
    s.Toned(1.2).Lathe({}, ACROSS, {{0.3, dish}, {0.19, 0.03}}, 6);
    s.Toned(1.4).Disc(ACROSS * 0.03, ACROSS, 0.19, 6);

    // A flat plane just in front of the dished cone. At a dish of -0.05 it lies at -0.0235, while
    // the cone has sunk to about -0.034 at 0.33 of the radius, where the openings begin. Further
    // out the cone is deeper still, so it doesn't cover them.
    const Vector face = ACROSS * (dish * 0.55 + 0.004);
    const std::vector<Vector> gaps = Spokes(ACROSS, style.spokes);
    for (const Vector& gap : gaps) {
        // Half the width of an opening. Dividing by the count keeps the proportion: at 0.64 of the
        // radius the openings take about two thirds of the circle, and the spokes the rest.
        const Vector aside = Cross(ACROSS, gap) * (1.35 / style.spokes);
        s.In(SOOT).Face(
            {face + gap * 0.33, face + gap * 0.64 - aside, face + gap * 0.7, face + gap * 0.64 + aside});
    }
    for (const Vector& spoke : Spokes(ACROSS, style.holes))
        s.In(SOOT).Disc(face + spoke * 0.52, ACROSS, 0.11, radius > 0.3 ? 6 : 5);
    // Drawn from the unscaled place, so that the bolts keep their true size and aren't stretched
    // with the wheel. That is why the radius is multiplied in by hand here.
    if (style.spokes + style.holes == 0)
        place.BoltCircle(ACROSS * (dish * 0.8), ACROSS, radius * 0.46, 6, 0.022);
}

void AddSprocket(const Sculptor& s, double radius, double width, double pitch)
{
    // The rim takes the material of the sculptor in place of rubber, and sits a little inside the
    // full radius so that the teeth stand out.
    AddWheel(s, radius * 0.97, width, {.tyre = s.GetMaterial(), .spokes = 7});
    const Sculptor teeth = s.In(WORN_STEEL);
    // The count is cut down to a whole number: for the sample, 2 * PI * 0.38 / 0.16 * 1.15 is
    // 17.2, which gives 17 teeth. It follows from the radius and the pitch alone, and not from
    // where the links of the track lie.
    for (const Vector& spoke : Spokes(ACROSS, int(2 * PI * radius / pitch * 1.15))) {
        const Vector root = spoke * (radius * 0.9) + ACROSS * 0.012,
                     aside = Cross(ACROSS, spoke) * (pitch * 0.27);
        // The root lies at 0.9 of the radius, so the tip comes out at the radius plus 0.065. The
        // point behind the root gives the tooth its depth along the axle.
        const Vector tip = root + spoke * (radius * 0.1 + 0.065), back = root - ACROSS * 0.07;
        teeth.Face({root - aside, tip - aside * 0.4, tip + aside * 0.4, root + aside});
        teeth.Face({root + aside, tip + aside * 0.4, back});
        teeth.Face({back, tip - aside * 0.4, root - aside});
    }
}

// spokes, holes, steel (rims without rubber), interleaved, idlerspokes.
void Wheels(const Job& job)
{
    const Layout& layout = job.layout;
    const Line& line = job.line;
    const WheelStyle style{line.Has("steel") ? WORN_STEEL : RUBBER, line.Count("spokes", 0),
                           line.Count("holes", 0)};
    // The idler keeps its steel rim and its six spokes whatever the road wheels look like, unless
    // idlerspokes changes the count.
    const WheelStyle idlerStyle{.tyre = WORN_STEEL, .spokes = line.Count("idlerspokes", 6)};
    const bool interleaved = line.Has("interleaved");
    // A track 0.4 wide gets wheels of 0.288. Wheels stop growing at 0.34, which a track of about
    // 0.47 reaches.
    const double width = std::min(0.34, layout.trackWidth * 0.72);
    // The outer face of the wheels, whose width extends inward from it. Up to a track width of 0.5
    // the wheel is centred on the track; beyond that it moves out, to keep its face 0.08 inside
    // the track's edge.
    const double face = layout.trackX + std::max(width / 2, layout.trackWidth / 2 - 0.08);
    for (const Sculptor& side : job.paint.BothSides()) {
        // Set anew for each side, so that both begin with a wheel in front and match. Without
        // interleaving it stays false.
        bool behind = false;
        for (const Wheel& wheel : layout.roadWheels) {
            if (behind)
                AddWheel(side.At(Hub(wheel, face - 0.14)), wheel.radius, width,
                         {.tyre = style.tyre, .hidden = true});
            else
                AddWheel(side.At(Hub(wheel, face)), wheel.radius, interleaved ? 0.1 : width, style);
            // In an interleaved row the front wheels are only 0.1 wide and the others have their
            // faces 0.14 further in, which leaves 0.04 between the two rows.
            behind = interleaved && !behind;
        }
        const Sculptor sprocket = side.At(Hub(layout.sprocket, layout.trackX + layout.trackWidth * 0.47));
        AddSprocket(sprocket, layout.sprocket.radius, layout.trackWidth * 0.7, layout.linkLength);
        AddWheel(side.At(Hub(layout.idler, face)), layout.idler.radius, width, idlerStyle);
        // Stub axles. They start 0.04 inside the hull side and end 0.1 behind the wheel's face, so
        // that neither end shows a gap.
        for (const Wheel& wheel : {layout.sprocket, layout.idler})
            side.Pipe({Hub(wheel, HullSide(layout) - 0.04), Hub(wheel, face - 0.1)}, wheel.radius * 0.4);
    }
    const Sculptor sample = job.sample.Turned(-70);
    // The sample has fixed sizes, and so looks alike for large and small vehicles. Only the style
    // comes from the description.
    AddSprocket(sample.At({-0.25, 0.22, -0.36}), 0.38, 0.14, 0.16);
    AddWheel(sample, 0.4, 0.16, style);
}

// alone (they are a part of their own, and so its icon).
void Rollers(const Job& job)
{
    const Layout& layout = job.layout;
    // Places the wheel so that it covers the track from 0.3 of its width outside the middle to 0.2
    // inside. The axle runs on inward for 0.75 of the width, which carries it past the hull side
    // on a track wider than 0.16.
    const auto add = [&](const Sculptor& s, double radius) {
        AddWheel(s.At(ACROSS * (layout.trackWidth * 0.3)), radius, layout.trackWidth * 0.5, {});
        s.Pipe({ACROSS * (-layout.trackWidth * 0.75), {}}, radius * 0.4);
    };
    for (const Sculptor& side : job.paint.BothSides())
        for (const Wheel& roller : layout.rollers)
            add(side.At(Hub(roller, layout.trackX)), roller.radius);
    // A radius of 0.19 is just above the limit of 0.18 in AddWheel, so these samples show the full
    // face with its bolts.
    if (job.line.Has("alone"))
        for (const double z : {-0.36, 0.0, 0.36})
            add(job.sample.Turned(-30).At(AHEAD * (z * 1.2)), 0.19);
}

// The line that the track follows: down round the front wheel, along the ground, up, and forward over its
// supports.
std::vector<Vector> TrackLine(const Layout& layout)
{
    // Degrees count from straight up towards the front: 0 is the top, 90 the front, 180 the ground
    // and 270 the rear. Half the thickness is added because the line runs through the middle of
    // the links, not along their inner face.
    const auto rim = [](const Wheel& wheel, double degrees) {
        const double radius = wheel.radius + TRACK_THICKNESS / 2;
        return Hub(wheel) + Vector{0, std::cos(Radians(degrees)), std::sin(Radians(degrees))} * radius;
    };
    // The sprocket may be at either end of the vehicle, so z decides which is which. Both names
    // refer to wheels in the layout, not to copies.
    const auto [rear, front] =
        std::minmax(layout.sprocket, layout.idler, [](auto& a, auto& b) { return a.z < b.z; });
    // The end wheels join the road wheels, because the track may rest on them anywhere in the
    // lower half.
    std::vector<Wheel> wheels = layout.roadWheels;
    wheels.insert(wheels.end(), {front, rear});

    // Pulled tight, it touches whichever wheel reaches farthest in each direction.
    std::vector<Vector> line;
    // Makes the front, the ground and the rear in one sweep. The outward vector isn't of unit
    // length, but that doesn't matter, as it is only used to compare the wheels at one angle.
    for (int degrees = 0; degrees <= 360; degrees += 3) {
        const Vector outward = rim({}, degrees);
        const auto reach = [&](const Wheel& wheel) { return Dot(rim(wheel, degrees), outward); };
        // With road wheels of one size on level ground, the foremost reaches farthest at 177
        // degrees and the rearmost at 183. The flat run thus comes from the jump between them. In
        // the upper quarters the end wheels are fixed, since there the track lies on supports and
        // isn't pulled tight.
        line.push_back(rim(degrees < 90    ? front
                           : degrees > 270 ? rear
                                           : std::ranges::max(wheels, {}, reach),
                           degrees));
    }

    std::vector<Wheel> supports = layout.rollers;
    // Without rollers the track lies on the road wheels between the first and the last. This needs
    // at least two road wheels; with just two there is no support in between, and the track hangs
    // from end to end.
    if (supports.empty())
        supports.assign(layout.roadWheels.begin() + 1, layout.roadWheels.end() - 1);
    // The sweep ends on top of the rear wheel, so the supports have to come in order from rear to
    // front. The front wheel is added after the sort to be the last: its top is also the first
    // point, and that closes the loop.
    std::ranges::sort(supports, {}, &Wheel::z);
    supports.push_back(front);
    for (const Wheel& support : supports) {
        const Vector from = line.back(), to = rim(support, 0);
        // The sag is greatest in the middle, at 0.025 of the span: a span of 2 hangs 0.05 low
        // there. At t = 1 it is zero, so the line meets the support exactly.
        for (const double t : {0.25, 0.5, 0.75, 1.0})
            line.push_back(Mix(from, to, t) - UP * (t * (1 - t) * 0.1 * Length(to - from)));
    }
    return line;
}

// Points at equal distances along a line, both ends included.
std::vector<Vector> Divided(const std::vector<Vector>& line, double roughStep)
{
    // The length of the line up to each point, with the same index as the point itself.
    std::vector<double> distances{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        distances.push_back(distances.back() + Length(line[i] - line[i - 1]));
    // Rounding down makes the real step equal to the rough one or longer: a line of 10 at 0.15
    // gives 66 steps of about 0.1515. A line shorter than one step still yields its two ends.
    const int count = int(distances.back() / roughStep);
    std::vector<Vector> points{line.front()};
    for (int i = 1; i < count; ++i) {
        const double distance = distances.back() * i / count;
        // Finds the first point strictly farther along. As the distance lies between zero and the
        // full length, there is a point on either side, and the division below can't be by zero
        // even where two points coincide.
        const auto next = std::ranges::upper_bound(distances, distance) - distances.begin();
        const double share = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
        points.push_back(Mix(line[next - 1], line[next], share));
    }
    points.push_back(line.back());
    return points;
}

void Tracks(const Job& job)
{
    const Layout& layout = job.layout;
    const std::vector<Vector> pins = Divided(TrackLine(layout), layout.linkLength);
    // The sample shows only the front end of the track, back to 1.3 behind the hub of the foremost
    // end wheel.
    const double cut = std::max(layout.sprocket.z, layout.idler.z) - 1.3;
    for (std::size_t i = 1; i < pins.size(); ++i) {
        // Points back along the line, and so ahead on the ground. Crossed with ACROSS it gives a y
        // that is up on the ground and down on the upper run, so that the same face of the link
        // looks at the wheels all the way round.
        const Vector along = pins[i - 1] - pins[i], middle = (pins[i - 1] + pins[i]) / 2;
        const Sculptor::Frame frame{middle + ACROSS * layout.trackX, ACROSS, Cross(Unit(along), ACROSS),
                                    Unit(along)};
        // The shade varies by up to 12 percent either way, to keep the track from looking uniform.
        // It depends on the index alone: each build gives the same result, and both sides match.
        const Material metal = job.Main(TRACK).GetMaterial().Toned(1 + 0.12 * std::sin(double(i * i)));
        for (const Sculptor& side : job.paint.BothSides())
            AddTrackLink(side.In(metal).Within(frame), layout.trackWidth, Length(along), i % 2);
        if (middle.z > cut)
            AddTrackLink(job.sample.In(metal).Within(frame), layout.trackWidth, Length(along), true);
    }
}

// y. A bar across the floor and a swing arm for every road wheel.
void Torsion(const Job& job)
{
    // The bar crosses the whole hull at the height of the root, the arm leads from the root to the
    // hub, and the stub axle goes on outward by the reach.
    const auto add = [](const Sculptor& s, Vector hub, Vector root, double reach) {
        s.In(STEEL).Pipe({{-root.x, root.y, root.z}, root}, 0.028, 5);
        s.In(BRASS).Pipe({root - ACROSS * 0.26, root - ACROSS * 0.1}, 0.045, 5);

        s.Beam(root + ACROSS * 0.035, hub + ACROSS * 0.035, 0.08, 0.11);
        s.In(ALLOY).Lathe(hub, ACROSS, {{0.042, 0}, {0.042, reach}, {0, reach + 0.01}}, 5);
    };
    const double x = HullSide(job.layout), y = job.line.Number("y");
    double lead = 0.3; // The bars of the two sides lie one behind the other.
    for (const Sculptor& side : job.Main().BothSides()) {
        for (const Wheel& wheel : job.layout.roadWheels)
            add(side, Hub(wheel, x), {x, y, wheel.z + lead}, job.layout.trackX - x);
        // The second side has its roots at 0.21 ahead of the wheels, not 0.3. The bars are 0.056
        // thick, so a step of 0.09 keeps them apart.
        lead -= 0.09;
    }
    for (const double z : {-0.25, 0.25})
        add(job.sample, {0.4, -0.3, z + 0.16}, {0.4, 0, z}, 0.22);
}

// height, lean, skip (so many wheels at the front). A tall coil spring inside the hull for every road wheel.
void Coils(const Job& job)
{
    const double x = HullSide(job.layout), height = job.line.Number("height"),
                 lean = job.line.Number("lean", 0);
    // Works from the hub at the hull side. The foot is inside the hull, just over the swing arm,
    // whose middle is 0.054 high at that point. With a height of 0.5 and a lean of -0.1 the head
    // comes to {-0.16, 0.6, 0.04}.
    const auto add = [&](const Sculptor& s) {
        const Vector foot{-0.16, 0.1, 0.14}, head = foot + Vector{0, height, lean};
        s.In(YELLOW).Spring(foot, head, 0.062, 5);
        s.In(STEEL).Pipe({foot, head}, 0.025, 4);
        s.In(IRON).Slab(head - UP * 0.02, {0.17, 0.05, 0.17});
        s.In(IRON).Block(foot + ACROSS * 0.06, {0.26, 0.05, 0.14});
        s.Beam({0.02, 0.14, 0.36}, {0.02, 0, 0}, 0.06, 0.1);
        s.In(ALLOY).Lathe({}, ACROSS, {{0.045, 0}, {0.045, 0.2}, {0, 0.21}}, 4);
    };
    const auto& wheels = job.layout.roadWheels;
    for (const Sculptor& side : job.Main().BothSides())
        for (std::size_t i = job.line.Count("skip", 0); i < wheels.size(); ++i)
            add(side.At(Hub(wheels[i], x)));
    for (const double z : {-0.25, 0.25})
        add(job.sample.At(AHEAD * z));
}

// Centred between the hubs of two wheels that lie `half` ahead and behind.
void AddVoluteBogie(const Sculptor& s, double half, double width, double height)
{
    const double x = width / 2;
    // The housing starts at 0.49 of the height. The springs below end at 0.04 plus 0.45 of it, and
    // so reach into the housing for any height under 1.
    s.Box({-0.05, height * 0.74, 0}, {width + 0.1, height * 0.5, half * 0.86});
    s.BoltCircle({x, height * 0.74, 0}, ACROSS, height * 0.18, 4, 0.02);
    s.Block({0, -0.02, 0}, {width + 0.05, 0.13, half * 0.5});
    s.In(STEEL).Hose(
        {{0, height, half * 0.45}, {0, height + 0.09, half * 0.25}, {0, height + 0.09, -half * 0.3}}, 0.03,
        4);
    for (const double way : {-1, 1}) {
        s.In(IRON).Lathe({x - 0.07, 0.04, way * half * 0.19}, UP,
                         {{0.04, 0}, {0.045, height * 0.14}, {0.07, height * 0.16}, {0.078, height * 0.45}},
                         6);
        // One lever on each edge of the bogie, from near its middle to 0.05 past the hub.
        for (const double edge : {-x, x + 0.01})
            s.Beam({edge, 0.07, way * half * 0.15}, {edge, 0, way * (half + 0.05)}, 0.04, 0.1);
        s.In(STEEL).Lathe({0, 0, way * half}, ACROSS, {{0.04, -x}, {0.04, x + 0.04}, {0, x + 0.05}}, 5);
    }
}

// height. One sprung bogie for each pair of road wheels.
void Bogies(const Job& job)
{
    const auto& wheels = job.layout.roadWheels;
    const double width = job.layout.trackWidth * 0.94, height = job.line.Number("height");
    // Needs at least two road wheels, listed from front to back. The first pair sets the spacing
    // for all bogies: hubs at 1.5 and 0.9 give 0.3, and a bogie centred at 1.2. Other pairs with a
    // different spacing wouldn't meet their hubs.
    const double half = (wheels[0].z - wheels[1].z) / 2;
    for (const Sculptor& side : job.Main().BothSides())
        for (std::size_t i = 0; i + 1 < wheels.size(); i += 2)
            AddVoluteBogie(side.At(Hub(wheels[i], job.layout.trackX) - AHEAD * half), half, width, height);
    AddVoluteBogie(job.sample.Turned(-20), half, width, height);
}

// Centred between the hubs of two wheels, on the outer face of the girder.
void AddLeafSpring(const Sculptor& s, double depth)
{
    // The leaves get shorter towards the top, from 0.6 to 0.21, with 0.01 of air between them.
    for (const int leaf : {0, 1, 2, 3})
        s.In(STEEL).Block(UP * (0.1 + leaf * 0.028), {0.06, 0.018, 0.6 - leaf * 0.13});
    s.Box(UP * 0.11, {0.085, 0.22, 0.08});
    // The depth is how far the pin goes inward from the girder. Girder passes the distance to the
    // hull side, so that the spring is seen to hang from the hull.
    s.Rod({-depth, 0.08, 0}, {0.06, 0.08, 0}, 0.04, 6);
}

// Leaf springs on a girder that ties all road wheels but the first, which has a coil of its own.
void Girder(const Job& job)
{
    const auto& wheels = job.layout.roadWheels;
    const double x = job.layout.trackX + job.layout.trackWidth / 2 + 0.02, inner = HullSide(job.layout);
    for (const Sculptor& s : job.Main().BothSides()) {
        const Vector middle = Mix(Hub(wheels[1], x), Hub(wheels.back(), x), 0.5);
        // Reaches 0.05 past the outermost hubs it ties. The length is only positive because the
        // wheels are listed from front to back.
        s.Box(middle + UP * 0.03, {0.05, 0.1, wheels[1].z - wheels.back().z + 0.1});
        // Pairs begin with the second wheel: 1 with 2, then 3 with 4. With six wheels the last one
        // is on the girder but has no leaf spring.
        for (std::size_t i = 1; i + 1 < wheels.size(); i += 2)
            AddLeafSpring(s.At(Mix(Hub(wheels[i], x), Hub(wheels[i + 1], x), 0.5)), x - inner);
        const Vector foot = Hub(wheels[0], inner + 0.05);
        s.In(STEEL).Spring(foot + UP * 0.05, foot + Vector{0, 0.42, -0.12}, 0.05, 5);
    }
    job.sample.Turned(-20).Box(UP * 0.03, {0.05, 0.1, 0.75});
    AddLeafSpring(job.sample.Turned(-20), 0.3);
}

} // namespace

// The builders are private to this file, so this table is the only way to reach them. A new
// builder needs its entry here.
const Builders RUNNING_GEAR = {{"bogies", Bogies},   {"coils", Coils},     {"girder", Girder},
                               {"rollers", Rollers}, {"torsion", Torsion}, {"tracks", Tracks},
                               {"wheels", Wheels}};
