/*
 * Lays the values of a downloaded JSON document over the campaign data and the global game design.
 * ParseJson goes through vehicles, levels, offline income and the upgrade tables in turn. A bad
 * field is logged and keeps the value it had, and a bad object is skipped, so the rest of the
 * document still counts. Levels can be parsed before their container is there, for boss data only,
 * and again once it has arrived.
 */
#include "campaign/data/CampaignDocumentParser.h"

#include "engine/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace GameDocument;

namespace {

template <class... Values>
void LogError(fmt::format_string<Values...> text, Values&&... values)
{
    Log::Error("JSON parse error. " + fmt::format(text, std::forward<Values>(values)...));
}

// The fields of one object, which the log knows by the subject: "Level 3".
struct Fields {
    // The complaint is what the log says after the subject.
    template <class Value, class Target>
    bool Read(const char* key, Target& target, std::string_view complaint) const
    {
        // The target is written only on success, so a missing or malformed value leaves the
        // earlier one standing. The result tells the caller which it was.
        const auto value = FindValue<Value>(object, key);
        if (value)
            target = *value;
        else
            Complain(complaint);
        return value.has_value();
    }

    template <class Value, class Target>
    bool Read(const char* key, Target& target) const
    {
        return Read<Value>(key, target, fmt::format("{} malformed", key));
    }

    void Complain(std::string_view complaint) const
    {
        LogError("{} {}. Ignoring field.", subject, complaint);
    }

    // A reference, so a Fields must not outlive the JSON it reads from.
    const Json& object;
    std::string subject;
};

std::string AsText(const Json& value)
{
    // Strings come out without the quotes that dump() would add, while other values are written as
    // JSON.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

GunTemplate* FindGun(VehicleTemplate& vehicle, const std::string& id)
{
    const auto gun = std::ranges::find(vehicle.guns, id, &GunTemplate::id);
    return gun == vehicle.guns.end() ? nullptr : &*gun;
}

void ReadReloadAndSplash(const Fields& fields, GunTemplate& gun)
{
    fields.Read<float>("reload", gun.baseReloadSpeed, "has malformed reload");
    fields.Read<float>("splash_radius", gun.splashRadius, "has malformed splash radius");
}

void ReadUltimate(const Fields& tank, VehicleGameDesign& design)
{
    // A type name that is not known leaves the design's type alone, and the numbers below are
    // still read.
    if (std::string type; tank.Read<std::string>("ultimate_type", type)) {
        if (const auto known = UltimateTypeFromName(type))
            design.UltimateType = *known;
        else
            tank.Complain(fmt::format("unknown ultimate_type '{}'", type));
    }
    tank.Read<BigNumber>("ultimate_damage", design.BaseUltimateDamage);
    tank.Read<float>("ultimate_cooldown", design.UltimateCooldown);
    tank.Read<float>("ultimate_amount", design.UltimateAmount);
    tank.Read<float>("ultimate_damage_increase", design.UltimateDamageIncrease);
    tank.Read<float>("ultimate_duration", design.UltimateDuration);
    tank.Read<float>("ultimate_splash_radius", design.UltimateSplashRadius);
}

// Damage and its growth go into the design, keyed by gun id, while bullet type, reload and splash
// radius go into the vehicle's own gun template. The gun must already exist in the prefab, as the
// document cannot add one.
void ReadTankGun(const Fields& tank, PlayerVehicleTemplate& vehicle, VehicleGameDesign& design)
{
    const auto id = FindValue<std::string>(tank.object, "gun_id");
    if (!id)
        return LogError("{} gun id malformed. Ignoring gun object.", tank.subject);
    GunTemplate* gun = FindGun(vehicle, *id);
    if (!gun)
        return LogError("{} does not have gun with id {}. Ignoring gun object.", tank.subject, *id);

    const Fields fields{tank.object, fmt::format("{} gun {}", tank.subject, *id)};
    fields.Read<std::string>("damage_type", gun->bulletTypeName, "has malformed damage_type");
    // Read through the tank's fields, so a complaint names the tank without the gun.
    if (BigNumber increase; tank.Read<BigNumber>("upgrade_damage_increase", increase))
        design.UpgradeDamageIncrease[*id] = increase;
    if (BigNumber damage; fields.Read<BigNumber>("damage", damage, "has malformed damage")) {
        design.BaseCampaignDamage[*id] = damage;
        // A bad growth must not take the damage with it.
        design.UpgradeDamageIncrease.try_emplace(*id, BigNumber::ONE);
    }
    ReadReloadAndSplash(fields, *gun);
}

void ReadEnemyGun(const Fields& enemyFields, EnemyTemplate& enemy)
{
    const auto& [object, subject] = enemyFields;
    const auto id = FindValue<std::string>(object, "enemy_gun_id");
    if (!id)
        return LogError("{} gun Id(enemy_gun_id) malformed. Ignoring object.", subject);
    GunTemplate* gun = FindGun(enemy, *id);
    if (!gun)
        return LogError("{} does not contain gun with id: {}. Ignoring object.", subject, *id);

    const Fields fields{object, fmt::format("{} gun {}", subject, *id)};
    Fields{object, "Tank " + fields.subject}.Read<std::string>("damage_type", gun->bulletTypeName,
                                                               "has malformed damage_type");
    fields.Read<BigNumber>("damage", gun->baseDamage, "has malformed damage");
    // For an enemy, reload and splash radius go to the same template as the damage, since enemies
    // have no separate design.
    ReadReloadAndSplash(fields, *gun);
}

std::optional<int> ReadEnemyId(const Json& enemy, const CampaignLevel& level)
{
    const auto id = FindValue<int>(enemy, "enemy_id");
    if (!id)
        LogError("Level {} enemy enemy_id malformed. Ignoring enemy Object.", level.id);
    return id;
}

void ReadEnemyName(const Fields& enemy, std::string& name)
{
    // A missing name gives a warning where other fields give an error, and the old name stays.
    if (const auto text = FindValue<std::string>(enemy.object, "name"))
        name = *text;
    else
        Log::Warning(fmt::format("JSON parse error. {} name malformed. Ignoring field.", enemy.subject));
}

// Used while the level has no template yet. It takes what can be shown of a boss beforehand, its
// reward and name, and marks the level, which AddContainer later passes on to the template.
void ReadBossOnly(const Json& object, CampaignLevel& level)
{
    const auto id = ReadEnemyId(object, level);
    if (!id)
        return;
    const Fields enemy{object, fmt::format("Enemy {}", *id)};
    // The flag is a text and not a number or a boolean. An enemy whose flag is missing or is not
    // "1" changes nothing in the level.
    if (std::string boss; enemy.Read<std::string>("boss", boss, "boss status is missing") && boss == "1") {
        level.MakeBossLevel();
        enemy.Read<BigNumber>("coin_value", level.bossReward, "coin value is missing");
        ReadEnemyName(enemy, level.bossName);
    }
}

void ReadEnemyValues(const Fields& fields, EnemyTemplate& enemy)
{
    ReadEnemyName(fields, enemy.enemyName);
    fields.Read<BigNumber>("armor", enemy.baseMaxHealth);
    fields.Read<float>("speed", enemy.speedMagnitude);
    fields.Read<BigNumber>("coin_value", enemy.killReward, "coin value is missing");
    // A missing flag is logged and leaves the enemy's type as it was.
    if (std::string boss; fields.Read<std::string>("boss", boss, "boss status is missing"))
        enemy.enemyType = boss == "0" ? EnemyType::MOB : EnemyType::BOSS;
}

int ReadWeight(const Fields& enemy)
{
    // The -1 lets a missing weight and a negative one share the same complaint. Both end up as 0,
    // while a 0 in the document is accepted without one.
    const int weight = FindValue<int>(enemy.object, "freq").value_or(-1);
    if (weight < 0)
        enemy.Complain("frequency(freq) malformed");
    return std::max(weight, 0);
}

void ParseTapToAttackData(const Json& json)
{
    const auto table = ReadTapTable(json, "campaign_tap");
    // An incomplete table must not replace one that is already there, but it is better than none,
    // so the first is taken even with rows missing.
    if (GameDesign::TAP_TO_ATTACK && !table.isComplete)
        return;
    GameDesign::TAP_TO_ATTACK.emplace();
    for (const auto& row : table.rows)
        GameDesign::TAP_TO_ATTACK->push_back({row.Cost, row.Value});
}

template <class Value>
void ReplaceTable(DocumentTable<Value>& target, UpgradeTable<Value> table)
{
    // The same rule as for the tap table: the first table is taken in any state, later ones only
    // when complete.
    if (!target || table.isComplete)
        target = std::move(table.rows);
}

// Empty when the document lacks it.
const Json& ReadSection(const Json& json, const char* key, std::string_view name)
{
    // Static, because a reference to it is returned. Callers can loop over the result without a
    // check of their own, and a missing section simply runs no rounds.
    static const Json EMPTY = Json::array();
    const Json* list = FindList(json, key);
    if (!list)
        LogMalformed(name, "object");
    return list ? *list : EMPTY;
}

} // namespace

void CampaignDocumentParser::ParseJson(const Json& json)
{
    ParseTanksData(json);
    ParseLevelData(json);
    ParseOfflineIncomeData(json);
    ParseTapToAttackData(json);
    ReplaceTable(GameDesign::OFFLINE_COIN_MULTIPLIER,
                 ReadOfflineFractionTable(json, "campaign_offline_fraction"));
    ReplaceTable(GameDesign::OFFLINE_COIN_TIME, ReadOfflineTimeTable(json, "campaign_offline_time"));
}

void CampaignDocumentParser::ParseLevelData(const Json& json)
{
    for (const Json& campaign : ReadSection(json, "leveldata", "leveldata")) {
        // A campaign without a usable list is logged, and the loop goes on with the next one.
        if (const Json* levels = FindList(campaign, "level_details")) {
            for (const Json& level : *levels)
                ParseLevel(level);
        } else {
            LogError("{} level_details malformed. Ignoring level details object.",
                     campaign.contains("campaign_id") ? "Campaign " + AsText(campaign["campaign_id"]) : "");
        }
    }
}

// Gives one "key: value" line for each field, with the guns written out one to a line, as in
// "enemy_gun_id: main damage: 5 " for a gun with those two fields.
std::string CampaignDocumentParser::CollectEnemyDetails(const Json& enemy)
{
    std::string details;
    for (const auto& [key, value] : enemy.items()) {
        if (key != "enemy_gun") {
            details += fmt::format("{}: {}\n", key, AsText(value));
            continue;
        }
        for (const auto& gun : value) {
            for (const auto& [gunKey, gunValue] : gun.items())
                details += fmt::format("{}: {} ", gunKey, AsText(gunValue));
            details += '\n';
        }
    }
    return details;
}

void CampaignDocumentParser::ParseTanksData(const Json& json)
{
    for (const Json& tank : ReadSection(json, "tankdata", "tankdata"))
        ParseTank(tank);
}

void CampaignDocumentParser::ParseTank(const Json& object)
{
    const auto id = FindValue<int>(object, "tank_id");
    if (!id)
        return LogError("tank_id malformed. Ignoring tank object.");
    // The id has to pass three lookups before anything is written: a known vehicle type, a prefab
    // in the campaign data and an entry in the game design.
    const auto type = VehicleTypeFromInt(*id);
    if (!type)
        return LogError("Tank {} not defined. Ignoring tank object.", *id);
    const Fields tank{object, fmt::format("Tank {}({})", *id, NameOf(*type))};
    PlayerVehicleTemplate* vehicle = data.FindPlayerVehicle(*type);
    if (!vehicle)
        return LogError("{} has no prefab. Ignoring tank object.", tank.subject);

    const auto& designs = GameDesign::VEHICLES_BY_TYPE();
    const auto found = designs.find(*type);
    if (found == designs.end())
        return;
    // This is the shared design itself, not a copy, so the values take effect wherever that design
    // is used. Armor and repair go to the campaign's prefab instead.
    VehicleGameDesign& design = *found->second;
    tank.Read<BigNumber>("armor", vehicle->baseMaxHealth);
    tank.Read<BigNumber>("repair", vehicle->baseRepair);
    tank.Read<BigNumber>("base_upgrade_cost", design.BaseCampaignLevelCost);
    tank.Read<double>("upgrade_cost_multiplier", design.CampaignLevelCostMultiplier);
    tank.Read<float>("upgrade_armor_increase", design.ArmorIncrease);
    ReadUltimate(tank, design);

    // Read last, so a malformed gun list costs only the guns and the values above are kept.
    const Json* guns = FindList(object, "tank_gun");
    if (!guns)
        return LogError("{} tank_gun malformed. Ignoring tank gun list.", tank.subject);
    for (const Json& gun : *guns)
        ReadTankGun({gun, tank.subject}, *vehicle, design);
}

void CampaignDocumentParser::ParseLevel(const Json& object)
{
    CampaignLevel* level = FindLevel(object, "level details");
    if (!level)
        return;
    const Json* enemies = FindList(object, "enemy");
    if (!enemies)
        return LogError("Level {} enemy list malformed. Ignoring enemy list.", level->id);
    // Without a template there is nowhere to put packs, spawn rates or goals, so only the boss is
    // picked out. The full reading needs another parse after AddContainer.
    if (!level->levelTemplate) {
        for (const Json& enemy : *enemies)
            ReadBossOnly(enemy, *level);
        return;
    }

    LevelTemplate& prefab = *level->levelTemplate;
    // Cleared only once the enemy list is known to be usable, so a malformed list keeps the old
    // packs. Without the clearing, a second parse would add each enemy twice.
    prefab.enemyPacks.clear();
    for (const Json& enemy : *enemies)
        if (auto pack = ParseEnemy(enemy, *level))
            prefab.enemyPacks.push_back(std::move(*pack));

    const Fields fields{object, fmt::format("Level {}", level->id)};
    fields.Read<float>("min_spawn_freq", prefab.minEnemySpawnRate);
    fields.Read<float>("max_spawn_freq", prefab.maxEnemySpawnRate);
    fields.Read<int>("goal_amount", prefab.enemiesToKill);
    fields.Read<int>("goal_target_enemy_id", prefab.enemyTypeToKill);
}

std::optional<EnemyPack> CampaignDocumentParser::ParseEnemy(const Json& object, CampaignLevel& level)
{
    const auto id = ReadEnemyId(object, level);
    if (!id)
        return std::nullopt;
    // Levels that name the same enemy id share this one template, so values read here also apply
    // in the other levels, and the entry parsed last decides.
    const std::shared_ptr<EnemyTemplate> enemy = data.FindEnemy(*id);
    if (!enemy) {
        Log::Error(fmt::format("Enemy prefab not found: {}", *id));
        return std::nullopt;
    }

    const Fields fields{object, fmt::format("Enemy {}", *id)};
    // Written before the gun list is checked, so an enemy that is rejected below has still taken
    // its new name, armor, speed, reward and type.
    ReadEnemyValues(fields, *enemy);
    const int weight = ReadWeight(fields);
    const Json* guns = FindList(object, "enemy_gun");
    if (!guns) {
        fields.Complain("guns(enemy_gun) malformed");
        return std::nullopt;
    }
    // The count has to match the prefab's guns exactly. With 2 guns in the prefab, a list of 1 or
    // 3 drops the enemy from the level.
    if (guns->size() != enemy->guns.size()) {
        LogError("{} guns list size is wrong. Ignoring field", fields.subject);
        return std::nullopt;
    }

    // Comes after the checks that can reject the enemy, so a level is not made a boss level for a
    // boss that gets no pack. The type is taken from the template, which keeps its earlier value
    // when the flag was malformed.
    if (enemy->enemyType == EnemyType::BOSS) {
        level.MakeBossLevel();
        level.bossReward = enemy->killReward;
        level.bossName = enemy->enemyName;
    }
    for (const Json& gun : *guns)
        ReadEnemyGun({gun, fields.subject}, *enemy);
    enemy->details = CollectEnemyDetails(object);
    // Each document entry becomes a pack of a single enemy, with the weight read above.
    return EnemyPack{{enemy}, weight};
}

void CampaignDocumentParser::ParseOfflineIncomeData(const Json& json)
{
    for (const Json& income : ReadSection(json, "offline_income", "offline income"))
        if (CampaignLevel* level = FindLevel(income, "offline income"))
            level->offlineIncome =
                FindValue<BigNumber>(income, "coins_per_sec").value_or(level->offlineIncome);
}

// Returns null both for an unreadable id and for one outside the campaign. Either case is logged
// here, so callers just skip the object.
CampaignLevel* CampaignDocumentParser::FindLevel(const Json& object, std::string_view kindOfObject)
{
    const auto id = FindValue<int>(object, "level_id");
    if (!id) {
        LogError("level_id malformed. Ignoring {} object.", kindOfObject);
        return nullptr;
    }
    CampaignLevel* level = data.FindLevel(*id);
    if (!level)
        Log::Error(fmt::format("Invalid level id {}. Level not found. Ignoring level details object", *id));
    return level;
}
