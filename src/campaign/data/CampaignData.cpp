/*
 * Builds the campaign from its root asset and fills in level templates as containers arrive. Parse
 * makes numbered levels without templates, then reads vehicles, bullets, ultimates and abilities;
 * an error in one of them rejects the whole asset. AddContainer later supplies the templates and
 * enemies. The Find functions are how other code reaches the entries, mostly by pointers into the
 * vectors, which stay good only while those vectors do not grow.
 */
#include "campaign/data/CampaignData.h"

#include "campaign/data/AssetObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace {

constexpr int MAX_LEVELS_PER_CONTAINER = 1000;
// Slower bullets would pile up in the air.
constexpr float MIN_BULLET_SPEED = 100;
constexpr float MAX_BULLET_SPEED = 5000;
constexpr float MAX_COOL_DOWN = 86400;

const std::map<std::string, BulletLook> BULLET_LOOKS{{"tracer", BulletLook::TRACER},
                                                     {"shell", BulletLook::SHELL},
                                                     {"heavy_shell", BulletLook::HEAVY_SHELL},
                                                     {"rocket", BulletLook::ROCKET},
                                                     {"bomb", BulletLook::BOMB}};

// A number outside the range from PANZER1 to DEBUG is refused before the cast.
VehicleType ReadVehicleType(const AssetObject& object)
{
    return static_cast<VehicleType>(object.Whole("tank_id", static_cast<int>(VehicleType::PANZER1),
                                                 static_cast<int>(VehicleType::DEBUG)));
}

BulletTemplate ReadBullet(const AssetObject& object, const CampaignData& data)
{
    const auto look = BULLET_LOOKS.find(object.Text("look"));
    if (look == BULLET_LOOKS.end())
        object.Refuse("look");
    BulletTemplate bullet{object.Text("type"), look->second};
    // The bullets read so far are already in data, so a second one with the same type name is
    // refused and FindBullet has one answer for each name.
    if (data.FindBullet(bullet.typeName))
        object.Refuse("type");
    bullet.moveSpeed = object.Number("speed", MIN_BULLET_SPEED, MAX_BULLET_SPEED, bullet.moveSpeed);
    bullet.size = object.Size("size", bullet.size);
    return bullet;
}

UltimateTemplate ReadUltimate(const AssetObject& object, const CampaignData& data)
{
    const auto type = UltimateTypeFromName(object.Text("type"));
    if (!type)
        object.Refuse("type");
    UltimateTemplate ultimate{*type, object.Text("bullet_type"), object.Points("bomb_positions")};
    // Ultimate::DropBomb dereferences the bullet it looks up, and ChooseTarget draws an index from
    // the positions. These two checks are what both rely on.
    if (!data.FindBullet(ultimate.bombTypeName))
        object.Refuse("bullet_type");
    if (ultimate.bombPositions.empty())
        object.Refuse("bomb_positions");
    return ultimate;
}

// The constness of the list carries over to the pointer, so one template serves both
// FindPlayerVehicle overloads.
template <class List, class Key, class Member>
auto* Find(List& list, const Key& key, Member member)
{
    const auto found = std::ranges::find(list, key, member);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

void CampaignLevel::MakeBossLevel()
{
    // The objective is kept in two places. Before the container arrives only the level has it, and
    // AddContainer copies it into the template later.
    objective = ObjectiveType::KILL_BOSS;
    if (levelTemplate)
        levelTemplate->objective = objective;
}

CampaignData CampaignData::Parse(std::string_view text)
{
    const AssetObject asset = AssetObject::Parse(text, "Campaign");
    CampaignData data;
    // Ids run on across containers: with 20 levels in the first and 30 in the second, the second
    // holds 21 to 50. FindLevel depends on this numbering without gaps.
    for (const AssetObject& container : asset.Objects("containers"))
        for (int left = container.Whole("levels", 1, MAX_LEVELS_PER_CONTAINER); left > 0; --left)
            data.levels.push_back({static_cast<int>(data.levels.size()) + 1, container.Text("name")});
    if (data.levels.empty())
        asset.Refuse("containers");

    for (const AssetObject& vehicle : asset.Objects("player_vehicles"))
        data.playerVehiclePrefabs.push_back(
            {vehicle.AsVehicle(), ReadVehicleType(vehicle), vehicle.Amount("repair", "0")});
    // Bullets have to be read before the ultimates, which look theirs up by name.
    for (const AssetObject& bullet : asset.Objects("bullets"))
        data.bulletPrefabs.push_back(ReadBullet(bullet, data));
    for (const AssetObject& ultimate : asset.Objects("ultimates"))
        data.ultimatePrefabs.push_back(ReadUltimate(ultimate, data));
    for (const AssetObject& ability : asset.Objects("special_abilities"))
        data.specialAbilities.push_back(
            {ReadVehicleType(ability), ability.Number("cooldown", 0, MAX_COOL_DOWN)});
    return data;
}

void CampaignData::AddContainer(std::string_view campaignPrefabName, const LevelsContainer& container)
{
    // A level that already has its template is passed over, so the template is not replaced and
    // pointers to it stay valid.
    const auto isWaiting = [&](const CampaignLevel& level) {
        return level.campaignPrefabName == campaignPrefabName && !level.levelTemplate;
    };
    // A separate pass before any change, so that a container lacking a level leaves the campaign
    // as it was.
    for (const CampaignLevel& level : levels)
        if (isWaiting(level) && !container.GetLevel(level.id))
            throw std::invalid_argument(fmt::format("{} has no level {}.", campaignPrefabName, level.id));

    for (CampaignLevel& level : levels) {
        if (isWaiting(level)) {
            level.levelTemplate = *container.GetLevel(level.id);
            // The document may have made this a boss level before the container came, so the
            // level's objective wins over the one in the container.
            level.levelTemplate->objective = level.objective;
        }
    }
    enemyVehiclePrefabs.insert(enemyVehiclePrefabs.end(), container.enemies.begin(), container.enemies.end());
}

CampaignLevel* CampaignData::FindLevel(int id)
{
    // Id 1 is index 0. Zero, negative ids and ids past the last level give null.
    return id >= 1 && id <= std::ssize(levels) ? &levels[id - 1] : nullptr;
}

PlayerVehicleTemplate* CampaignData::FindPlayerVehicle(VehicleType type)
{
    return Find(playerVehiclePrefabs, type, &PlayerVehicleTemplate::vehicleType);
}

const PlayerVehicleTemplate* CampaignData::FindPlayerVehicle(VehicleType type) const
{
    return Find(playerVehiclePrefabs, type, &PlayerVehicleTemplate::vehicleType);
}

std::shared_ptr<EnemyTemplate> CampaignData::FindEnemy(int typeId) const
{
    // The projection reads typeId through the shared pointer. If two entries have the same id, the
    // earlier one is found.
    const auto* enemy = Find(enemyVehiclePrefabs, typeId, &EnemyTemplate::typeId);
    // Handed out as a shared pointer, which stays valid when a later container makes the vector
    // grow.
    return enemy ? *enemy : nullptr;
}

const BulletTemplate* CampaignData::FindBullet(std::string_view typeName) const
{
    return Find(bulletPrefabs, typeName, &BulletTemplate::typeName);
}

const UltimateTemplate* CampaignData::FindUltimate(UltimateType type) const
{
    return Find(ultimatePrefabs, type, &UltimateTemplate::ultimateType);
}
