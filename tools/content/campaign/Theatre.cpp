/*
 * Turns one campaign of the design into picture files in the bundle and the Json that refers to
 * them. The constructor paints the ground tile; Ground and Vehicle then describe sprites cut from
 * shapes, while DrawCard sets whole meshes on the same tile. Sprite works as a cache: it saves a
 * picture the first time a name comes up and afterwards returns the same description.
 */
#include "content/campaign/Theatre.h"

#include "content/campaign/Diorama.h"

#include <fmt/format.h>

namespace {

Vector ColorOf(const Json& text)
{
    return Color(std::stoul(text.get<std::string>().substr(1), nullptr, 16));
}

Palette PaletteOf(const Json& design, const Json& campaign)
{
    Palette palette;
    // The campaign comes second, so its colours replace shared ones of the same name.
    for (const Json* owner : {&design, &campaign})
        for (const auto& [name, color] : owner->at("palette").items())
            palette[name] = ColorOf(color);
    return palette;
}

Vector MountOf(const Json& gun)
{
    const Json& mount = gun.at("mount");
    return {mount.at(0), mount.at(1), mount.at(2)};
}

Json OnField(double across, double down)
{
    return {Rounded(across * UNITS_PER_METRE), Rounded(down * UNITS_PER_METRE)};
}

} // namespace

// Members start in the order of their declaration, which must keep campaign before shapes and
// shapes before tile, since each is made from the one before. The index counts from 0, the number
// in the file names from 1.
Theatre::Theatre(const Json& design, int index, const std::filesystem::path& sources,
                 std::filesystem::path bundle)
    : design(design), campaign(design.at("campaigns").at(index)), number(index + 1),
      bundle(std::move(bundle)), shapes(ReadDescription(sources, "shape"), PaletteOf(design, campaign)),
      tile(PaintGround(ReadDescription(sources, "ground").at(campaign.at("ground")), shapes))
{
}

Json Theatre::Ground()
{
    const std::string picture = fmt::format("campaign/{}/ground.png", number);
    SaveFile(bundle / picture, tile.ToPng());
    Json ground{{"name", campaign.at("ground")},
                {"tile", {{"picture", picture}, {"size", {TILE_WIDTH, TILE_HEIGHT}}}},
                {"speed", design.at("ground_speed")}};
    const auto add = [&](const char* list, const char* names, const auto& cut) {
        for (const std::string name : campaign.at(names)) {
            // The list comes into being with its first entry. Sprite returns a copy, so dropping
            // the pivot leaves the cached description whole.
            ground[list].push_back(Sprite(name, [&] { return cut(shapes.Build(name)); }));
            // The ground makes room for a decoration around its middle.
            ground[list].back().erase("pivot");
        }
    };
    const Vector stain = ColorOf(campaign.at("palette").at("soil"));
    add("side_objects", "scenery", Cutout::Scenery);
    add("center_objects", "litter", [](const Mesh& mesh) { return Cutout::Flat(mesh); });
    add("center_objects", "scars", [&](const Mesh& mesh) { return Cutout::Flat(mesh).Stained(stain); });
    return ground;
}

Json Theatre::Vehicle(const Json& kind)
{
    const auto sprite = [&](const std::string& name) {
        return Sprite(name, [&] { return Cutout::Vehicle(shapes.Build(name)); });
    };
    const Vector size = shapes.Build(kind.at("hull")).GetBounds().Size();
    Json vehicle{
        {"hull", sprite(kind.at("hull"))}, {"size", OnField(size.x, size.z)}, {"guns", Json::array()}};
    for (const Json& gun : kind.at("guns")) {
        const Json& weapon = design.at("weapons").at(gun.at("weapon").get<std::string>());
        const Vector mount = MountOf(gun);
        // Both axes change sign between the model and the field, so the muzzle, at the turret's
        // largest z, gets a negative distance down. The mount's height matters only in Assembled.
        vehicle["guns"].push_back({{"id", fmt::format("gun{}", vehicle["guns"].size() + 1)},
                                   {"turret", sprite(gun.at("weapon"))},
                                   {"mount", OnField(-mount.x, -mount.z)},
                                   {"muzzle", OnField(0, -shapes.Build(gun.at("weapon")).GetBounds().max.z)},
                                   {"turn_speed", weapon.at("turn_speed")},
                                   {"aim_threshold", 2}});
    }
    return vehicle;
}

void Theatre::DrawCard(const Json& boss) const
{
    Diorama diorama{.ground = tile,
                    .sky = ColorOf(campaign.at("sky").at(0)),
                    .haze = ColorOf(campaign.at("sky").at(1)),
                    .leader = Assembled(boss)};
    for (const Json& name : campaign.at("scenery"))
        diorama.scenery.push_back(shapes.Build(name));
    for (const Json& escort : campaign.at("card"))
        diorama.escorts.push_back(Assembled(design.at("enemies").at(escort.get<std::string>())));
    SaveFile(bundle / fmt::format("campaign/card-{}.png", number), diorama.Draw().ToPng());
}

Json Theatre::Sprite(const std::string& name, const std::function<Cutout()>& cut)
{
    // The name alone is the key, for the cache as for the file. A name that came up before keeps
    // its first cut, so litter and scars need names of their own.
    if (!sprites.contains(name)) {
        const auto [image, origin] = cut();
        const std::string picture = fmt::format("campaign/{}/{}.png", number, name);
        SaveFile(bundle / picture, image.ToPng());
        // The size is in units, but the pivot is a share of the picture: an origin 30 pixels into
        // a width of 120 gives 0.25.
        sprites[name] = {
            {"picture", picture},
            {"size", {image.width / Cutout::PIXELS_PER_UNIT, image.height / Cutout::PIXELS_PER_UNIT}},
            {"pivot", {Rounded(origin.x / image.width), Rounded(origin.y / image.height)}}};
    }
    return sprites[name];
}

Mesh Theatre::Assembled(const Json& kind) const
{
    Mesh mesh = shapes.Build(kind.at("hull"));
    for (const Json& gun : kind.at("guns")) {
        Mesh turret = shapes.Build(gun.at("weapon"));
        // The turret is built around its own origin, so moving it by the mount, height included,
        // sets it on the hull.
        turret.Move(MountOf(gun));
        mesh.Append(turret);
    }
    return mesh;
}
