/*
 * Turns the lines of a vehicle's description into meshes. Until the first "part" line they fill
 * the layout: paint, pivot, tracks and bodies of armour. After it they name builders of the kit,
 * which shape pieces in a frame that is either given outright or found by casting a ray at those
 * bodies. Pieces gather in the latest part, and some also in its icon sample. Finish weathers the
 * parts and shades them together, so it comes after the last line.
 */
#include "content/kit/Assembler.h"

#include "content/kit/builders/Job.h"
#include "content/render/Occlusion.h"

#include <stdexcept>

namespace {

// Rays start this far out. The armour has to lie nearer, since a face behind the start is not hit.
constexpr double FAR_AWAY = 20;

Builder FindBuilder(const std::string& verb)
{
    for (const Builders* family :
         {&ARMOUR, &FITTINGS, &MACHINERY, &RUNNING_GEAR, &STATIONS, &STOWAGE, &WEAPONS})
        if (const auto found = family->find(verb); found != family->end())
            return found->second;
    throw std::invalid_argument("the kit has no '" + verb + "'");
}

struct Ray {
    Vector from, direction;
};

// A line that names a face of the armour gives two coordinates; the armour supplies the third.
std::optional<Ray> RayOf(const Line& line)
{
    const auto at = [&](const char* face, int index) { return line.Numbers(face, 2)[index]; };
    if (line.Has("top"))
        return Ray{{at("top", 0), FAR_AWAY, at("top", 1)}, -UP};
    if (line.Has("side"))
        return Ray{{FAR_AWAY, at("side", 0), at("side", 1)}, -ACROSS};
    if (line.Has("front"))
        return Ray{{at("front", 0), at("front", 1), FAR_AWAY}, -AHEAD};
    if (line.Has("rear"))
        return Ray{{at("rear", 0), at("rear", 1), -FAR_AWAY}, AHEAD};
    return {};
}

// As if a thing that lies on the roof, nose ahead, had been slid down onto the surface.
Sculptor::Frame LyingOn(Vector point, Vector normal, Vector ray)
{
    // From above or from the side the nose points ahead; on the front it points down and on the
    // rear up. The hint is at right angles to the ray, while a struck face looks back along it, so
    // the two are not parallel and the next line has something left to normalise.
    const Vector hint = ray.z == 0 ? AHEAD : UP * ray.z;
    const Vector z = Unit(hint - normal * Dot(hint, normal));
    return {point, Cross(normal, z), normal, z};
}

Mesh Ahead(const Mesh& mesh, double z)
{
    return mesh.Where([z](Vector point) { return z - point.z; });
}

Layout::Wheel ReadWheel(const Line& line)
{
    return {line.Number("z"), line.Number("y"), line.Number("radius")};
}

std::vector<Layout::Wheel> ReadWheels(const Line& line, double y)
{
    std::vector<Layout::Wheel> wheels;
    for (const double z : line.Numbers("z", 1))
        wheels.push_back({z, y, line.Number("radius")});
    return wheels;
}

} // namespace

void Assembler::Read(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos || text[start] == '#')
        return;
    if (text.starts_with("part ")) {
        constexpr std::string_view TURNING = ", turning";
        // Set anew by each part line, so a part without the ending switches it off again. Of the
        // 20 characters in "part Turret, turning", less 5 and 9, the 6 of the name remain.
        inTurret = text.ends_with(TURNING);
        model.parts.push_back({text.substr(5, text.size() - 5 - (inTurret ? TURNING.size() : 0))});
        return;
    }
    const Line line(text);
    model.parts.empty() ? Measure(line) : Build(line);
    line.RequireAllRead();
}

void Assembler::Measure(const Line& line)
{
    const std::string& verb = line.Verb();
    if (verb == "vehicle") {
        model.type = int(line.Number(verb));
        layout.livery.base = line.Point("paint");
        layout.fineness = line.Number("fineness", 1);
        if (line.Has("blotches"))
            layout.livery.blotches = line.Points("blotches");
        model.pivot = layout.pivot = {line.Numbers("pivot", 2)[0], 0, line.Numbers("pivot", 2)[1]};
    } else if (verb == "track") {
        layout.trackX = line.Number("x");
        layout.trackWidth = line.Number("width");
        layout.linkLength = line.Number("link");
    } else if (verb == "sprocket") {
        layout.sprocket = ReadWheel(line);
    } else if (verb == "idler") {
        layout.idler = ReadWheel(line);
    } else if (verb == "roadwheels") {
        // The wheels stand on the track, which lies on the ground at 0: a radius of 0.4 puts the
        // axle at 0.4 + 0.07 = 0.47.
        layout.roadWheels = ReadWheels(line, line.Number("radius") + TRACK_THICKNESS);
    } else if (verb == "returnrollers") {
        layout.rollers = ReadWheels(line, line.Number("y"));
    } else if (verb == "body") {
        // The body takes the pivot as it is now, so the "vehicle" line must come before. A name
        // already used gives back the existing body, and the rings that follow go onto that one.
        body = &layout.bodies.try_emplace(line.Subject(), line, layout.pivot).first->second;
    } else if (verb == "ring" && body) {
        body->AddRing(line);
    } else {
        throw std::invalid_argument("'" + verb + "' has no place before the first part");
    }
}

void Assembler::Build(const Line& line)
{
    Model::Part& part = model.parts.back();
    // A row is a count and a step: 3 0 0 0.5 builds pieces at z offsets 0, 0.5 and 1. Without it a
    // single piece is built.
    const std::vector<double> row =
        line.Has("row") ? line.Numbers("row", 4) : std::vector<double>{1, 0, 0, 0};
    for (int i = 0; i < row[0]; ++i) {
        for (const bool mirrored : {false, true}) {
            // "both" runs both passes, "mirrored" alone only the second, and neither word only the
            // first.
            if (!line.Has("both") && mirrored != line.Has("mirrored"))
                continue;
            const Mesh piece = BuildOnce(line, Vector{row[1], row[2], row[3]} * i, mirrored);
            (IsTurning(line) ? part.turning : part.fixed).Append(piece);
            // Of a pair only the unmirrored piece goes into the icon. A number after "icon" keeps
            // just what lies ahead of that z.
            if (line.Has("icon") && (!mirrored || !line.Has("both")))
                part.sample.Append(line.Numbers("icon", 0).empty() ? piece
                                                                   : Ahead(piece, line.Number("icon")));
        }
    }
    part.iconBearing = line.Number("bearing", part.iconBearing);
    if (line.Has("showcase"))
        Showcase(line);
}

// Pieces that lie far apart on the vehicle are set side by side for the icon.
void Assembler::Showcase(const Line& line)
{
    Mesh piece, &sample = model.parts.back().sample;
    const Sculptor sculptor = SculptorFor(piece);
    FindBuilder(line.Verb())({line, layout, sculptor, sculptor, piece, false});
    // Leaves a gap of 0.04 beside the sample: if that begins at -0.5 and the piece ends at 0.3,
    // the shift is -0.84 and the piece then ends at -0.54.
    piece.Move(ACROSS * (sample.GetBounds().min.x - piece.GetBounds().max.x - 0.04));
    sample.Append(piece);
}

Mesh Assembler::BuildOnce(const Line& line, Vector offset, bool mirrored)
{
    Mesh piece;
    Sculptor sculptor = SculptorFor(piece).At(IsTurning(line) ? layout.pivot : Vector{});
    sculptor = Placed(mirrored ? sculptor.Mirrored() : sculptor, line, offset);
    const Sculptor sample = SculptorFor(model.parts.back().sample);
    FindBuilder(line.Verb())({line, layout, sculptor, sample, piece, IsTurning(line)});
    return RUNNING_GEAR.contains(line.Verb()) || line.Has("plain") ? piece : layout.livery.Dappled(piece);
}

Sculptor Assembler::Placed(Sculptor sculptor, const Line& line, Vector offset) const
{
    if (const auto ray = RayOf(line)) {
        const Sculptor::Frame frame = sculptor.GetFrame();
        // The offset goes in before the cast, so each piece of a row finds its own point and slope
        // on the armour. The ray passes through the frame because the bodies themselves are not
        // mirrored.
        const Body::Hit hit =
            layout.Cast(frame.Point(ray->from + offset), frame.Direction(ray->direction), IsTurning(line));
        // The frame so far is at most a mirror, which undoes itself.
        const Vector point = frame.Direction(hit.point - frame.origin);
        sculptor = line.Has("level")
                       ? sculptor.At(point)
                       : sculptor.Within(LyingOn(point, frame.Direction(hit.normal), ray->direction));
    } else {
        sculptor = sculptor.At(line.Point("at", {}) + offset);
    }
    // Lift goes along the frame's own up, which on armour is the surface normal unless the line
    // says "level".
    return sculptor.At(UP * line.Number("lift", 0))
        .Turned(line.Number("turn", 0))
        .Pitched(line.Number("pitch", 0))
        .Rolled(line.Number("roll", 0))
        .Scaled(Vector{1, 1, 1} * line.Number("scale", 1));
}

Model Assembler::Finish()
{
    std::vector<Mesh*> meshes;
    for (Model::Part& part : model.parts) {
        for (Mesh* mesh : {&part.fixed, &part.turning}) {
            Weather(*mesh);
            meshes.push_back(mesh);
        }
    }
    BakeOcclusion(meshes);
    return model;
}
