/*
 * Reads typed values out of a parsed JSON tree and builds sprites, guns and vehicles from them.
 * Getters go through Value or List to reach a member, check its type and range, and end in Refuse
 * when it does not fit. Child objects share ownership of the whole tree and extend the path, so an
 * error deep inside can say where it arose.
 */
#include "campaign/data/AssetObject.h"

#include "core/numbers/MathUtils.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

// No picture, hit box or offset is larger than this.
constexpr float MAX_EXTENT = 1200;
constexpr float MAX_GUN_VALUE = 1e6f;

// Compares as double before anything is narrowed, so a huge integer is refused rather than cut
// down to fit an int.
bool IsNumberWithin(const nlohmann::json& value, double min, double max)
{
    return value.is_number() && value.get<double>() >= min && value.get<double>() <= max;
}

} // namespace

AssetObject::AssetObject(std::shared_ptr<const Json> object, std::string path)
    : object(std::move(object)), path(std::move(path))
{
    // Also catches text that is not JSON, because Parse has the library return a discarded value
    // instead of throwing.
    if (!this->object->is_object())
        throw std::invalid_argument(this->path + " is not a JSON object.");
}

AssetObject AssetObject::Parse(std::string_view text, std::string name)
{
    return {std::make_shared<const Json>(Json::parse(text, nullptr, false)), std::move(name)};
}

bool AssetObject::Has(const char* key) const
{
    return object->contains(key);
}

std::string AssetObject::Text(const char* key, std::optional<std::string> fallback) const
{
    // The fallback stands in for a missing key only. A key that is present with the wrong type,
    // null included, is refused even if there is a fallback.
    if (fallback && !Has(key))
        return *fallback;
    if (!Value(key).is_string())
        Refuse(key);
    return Value(key);
}

float AssetObject::Number(const char* key, float min, float max, std::optional<float> fallback) const
{
    if (fallback && !Has(key))
        return *fallback;
    if (!IsNumberWithin(Value(key), min, max))
        Refuse(key);
    return Value(key);
}

int AssetObject::Whole(const char* key, int min, int max, std::optional<int> fallback) const
{
    if (fallback && !Has(key))
        return *fallback;
    // The number has to be written as an integer: 3 passes, 3.0 does not.
    if (!Value(key).is_number_integer() || !IsNumberWithin(Value(key), min, max))
        Refuse(key);
    return Value(key);
}

Vec2 AssetObject::Point(const char* key, std::optional<Vec2> fallback) const
{
    return fallback && !Has(key) ? *fallback : ToPoint(Value(key), key);
}

Vec2 AssetObject::Size(const char* key, std::optional<Vec2> fallback) const
{
    const Vec2 size = Point(key, fallback);
    // A fallback has to pass this check too.
    if (size.x < 1 || size.y < 1)
        Refuse(key);
    return size;
}

bool AssetObject::Flag(const char* key) const
{
    // Checked first, because value() would throw the library's own exception for another type
    // instead of std::invalid_argument.
    if (Has(key) && !Value(key).is_boolean())
        Refuse(key);
    return object->value(key, false);
}

SerializedBigNumber AssetObject::Amount(const char* key, const char* fallback) const
{
    // The amount has to be a JSON string, so a bare number is refused. Whatever fails on the way,
    // the caller gets the one exception with the path in it.
    try {
        return SerializedBigNumber(MathUtils::DePrefixBigNumber(Text(key, fallback)));
    } catch (const std::exception&) {
        Refuse(key);
    }
}

AssetObject AssetObject::Object(const char* key) const
{
    // The pointer aims at the child but shares ownership of the root, so the child stays valid
    // after its parent is gone. A child that is no JSON object is refused by the constructor.
    return {{object, &Value(key)}, fmt::format("{}/{}", path, key)};
}

std::vector<AssetObject> AssetObject::Objects(const char* key) const
{
    std::vector<AssetObject> objects;
    // The index in the path is the count so far, as in "Campaign/containers[0]" for the first
    // element.
    for (const Json& element : List(key))
        objects.push_back({{object, &element}, fmt::format("{}/{}[{}]", path, key, objects.size())});
    return objects;
}

std::vector<Vec2> AssetObject::Points(const char* key) const
{
    std::vector<Vec2> points;
    for (const Json& element : List(key))
        points.push_back(ToPoint(element, key));
    return points;
}

Sprite AssetObject::AsSprite() const
{
    return {Text("picture"), Size("size"), Point("pivot", Sprite{}.pivot)};
}

GunTemplate AssetObject::AsGun() const
{
    // Only the id is required. The other values fall back to a default, mostly the one GunTemplate
    // starts with, and turret is left unset when the asset has none.
    GunTemplate gun;
    gun.id = Text("id");
    gun.bulletTypeName = Text("bullet_type", "");
    gun.baseDamage = Amount("damage", "0");
    gun.baseReloadSpeed = Number("reload", 0, MAX_GUN_VALUE, gun.baseReloadSpeed);
    gun.splashRadius = Number("splash_radius", 0, MAX_GUN_VALUE, gun.splashRadius);
    gun.turnSpeed = Number("turn_speed", 0, MAX_GUN_VALUE, gun.turnSpeed);
    gun.targetingAngleThreshold = Number("aim_threshold", 0, 180, gun.targetingAngleThreshold);
    gun.shootForwardIfNoTarget = Flag("shoot_forward");
    if (Has("turret"))
        gun.turret = Object("turret").AsSprite();
    gun.mount = Point("mount", gun.mount);
    gun.muzzle = Point("muzzle", gun.muzzle);
    return gun;
}

VehicleTemplate AssetObject::AsVehicle() const
{
    VehicleTemplate vehicle;
    vehicle.baseMaxHealth = Amount("armor", "1");
    vehicle.soundTypeName = Text("sound_type", vehicle.soundTypeName);
    vehicle.hull = Object("hull").AsSprite();
    // Needs the hull read before it, since the hull's size is the fallback.
    vehicle.size = Size("size", vehicle.hull.size);
    for (const AssetObject& gun : Objects("guns"))
        vehicle.guns.push_back(gun.AsGun());
    return vehicle;
}

void AssetObject::Refuse(const char* key) const
{
    throw std::invalid_argument(fmt::format("{}/{} is missing or malformed.", path, key));
}

const AssetObject::Json& AssetObject::Value(const char* key) const
{
    if (!Has(key))
        Refuse(key);
    return object->at(key);
}

const AssetObject::Json& AssetObject::List(const char* key) const
{
    // Static, because the function returns a reference that has to outlive the call.
    static const Json EMPTY = Json::array();
    if (!Has(key))
        return EMPTY;
    if (!Value(key).is_array())
        Refuse(key);
    return Value(key);
}

Vec2 AssetObject::ToPoint(const Json& pair, const char* key) const
{
    const auto isExtent = [](const Json& value) { return IsNumberWithin(value, -MAX_EXTENT, MAX_EXTENT); };
    // The array and length tests come first, so that exactly two elements, each from -1200 to
    // 1200, are left to convert.
    if (!pair.is_array() || pair.size() != 2 || !std::all_of(pair.begin(), pair.end(), isExtent))
        Refuse(key);
    return {pair[0], pair[1]};
}
