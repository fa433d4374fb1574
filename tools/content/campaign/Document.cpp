/*
 * Turns a campaign design into the document of tables for tanks, levels, offline income and
 * upgrades. Row builders each make one entry, and WriteDocument runs through vehicles and levels
 * to collect them. Values that grow with the level come from the design's curves, and numbers are
 * written as text. A required key that is absent throws and ends the whole run.
 */
#include "content/campaign/Document.h"

#include <fmt/format.h>

namespace {

constexpr const char* VERSION = "7";
// How far a pause between two enemies strays from the level's mean.
constexpr double PAUSE_SPREAD = 0.25;

std::string Text(double number)
{
    return fmt::format("{}", Rounded(number));
}

// A whole number of at least 1 with three significant digits, written out in full.
std::string Amount(double number)
{
    // Digits beyond the third are rounded away and refilled with zeros: 12345 has two of them, so
    // 123.45 becomes 123 and the result is 12300. Below 1000 there are none to refill, and 0.4 is
    // raised to 1.
    const int zeros = std::max(0, int(std::log10(number)) - 2);
    return std::to_string(std::max(1L, std::lround(number / std::pow(10, zeros)))) + std::string(zeros, '0');
}

double Number(const Json& object, const char* key)
{
    return object.at(key);
}

// The gun's share of the damage that its vehicle deals in a second sets the damage of one shot.
Json GunRow(const Json& gun, double damagePerSecond)
{
    // A gun dealing 100 a second with a reload of 0.5 does 50 a shot, so changing the reload alone
    // leaves its damage per second as it was, apart from rounding.
    return {{"damage_type", gun.at("bullet")},
            {"damage", Amount(damagePerSecond * Number(gun, "reload"))},
            {"reload", Text(gun.at("reload"))},
            {"splash_radius", Text(gun.value("splash", 0.0))}};
}

Json TankRow(const Json& design, const Json& vehicle)
{
    const Json& growth = design.at("growth");
    const Json& ultimate = design.at("ultimates").at(vehicle.at("ultimate").get<std::string>());
    const double firepower = vehicle.at("firepower");
    Json row{{"tank_id", Text(vehicle.at("id"))},
             {"armor", Amount(vehicle.at("armor"))},
             {"repair", Amount(Number(vehicle, "armor") * Number(growth, "repair_share"))},
             {"base_upgrade_cost", Amount(vehicle.at("level_cost"))},
             {"upgrade_cost_multiplier", Text(growth.at("level_cost"))},
             {"upgrade_armor_increase", Text(growth.at("armor"))},
             {"ultimate_type", vehicle.at("ultimate")},
             {"ultimate_damage", Amount(firepower * Number(ultimate, "damage"))},
             {"ultimate_cooldown", Text(ultimate.at("cooldown"))},
             {"ultimate_amount", Text(ultimate.at("amount"))},
             {"ultimate_damage_increase", Text(growth.at("damage"))},
             {"ultimate_duration", Text(ultimate.at("duration"))},
             {"ultimate_splash_radius", Text(ultimate.at("splash"))}};
    // The vehicle's firepower is divided among its guns by share, so the shares have to add up to
    // 1 for the guns together to deal all of it.
    for (const auto& [id, gun] : vehicle.at("guns").items()) {
        Json gunRow{{"gun_id", id}, {"upgrade_damage_increase", Text(growth.at("damage"))}};
        // Merges the fields common to all guns into a row that already holds those particular to
        // tanks.
        gunRow.update(GunRow(gun, firepower * Number(gun, "share")));
        row["tank_gun"].push_back(gunRow);
    }
    return row;
}

Json EnemyRow(const Json& design, int level, const LevelPlan::Enemy& enemy)
{
    const Json& kind = enemy.kind;
    // Reward follows toughness: a kind with health 2 and bounty 1.5 pays 3 times the level's
    // coins. Without a bounty of its own, it pays by health alone.
    const double bounty = Number(kind, "health") * kind.value("bounty", 1.0);
    Json row{{"enemy_id", Text(enemy.id)},
             {"name", kind.at("name")},
             {"armor", Amount(Curve(design, "health", level) * Number(kind, "health"))},
             {"speed", Text(kind.at("speed"))},
             {"coin_value", Amount(Curve(design, "coins", level) * bounty)},
             {"boss", enemy.isBoss ? "1" : "0"},
             {"freq", Text(enemy.weight)},
             {"enemy_gun", Json::array()}};
    for (const Json& gun : kind.at("guns")) {
        const Json& weapon = design.at("weapons").at(gun.at("weapon").get<std::string>());
        // The size is read before the row is added, so the ids run gun1, gun2 and so on within one
        // enemy.
        Json gunRow{{"enemy_gun_id", fmt::format("gun{}", row["enemy_gun"].size() + 1)}};
        gunRow.update(GunRow(weapon, Curve(design, "damage", level) * Number(weapon, "damage")));
        row["enemy_gun"].push_back(gunRow);
    }
    return row;
}

Json LevelRow(const Json& design, const LevelPlan& plan)
{
    // The pause varies by a quarter either way, so a mean of 2 gives 1.5 to 2.5. The goal counts
    // the plan's first enemy, so the plan's order matters and it must hold at least one.
    Json row{{"level_id", Text(plan.id)},
             {"min_spawn_freq", Text(plan.pause * (1 - PAUSE_SPREAD))},
             {"max_spawn_freq", Text(plan.pause * (1 + PAUSE_SPREAD))},
             {"goal_amount", Text(plan.goal)},
             {"goal_target_enemy_id", Text(plan.enemies.front().id)}};
    for (const LevelPlan::Enemy& enemy : plan.enemies)
        row["enemy"].push_back(EnemyRow(design, plan.id, enemy));
    return row;
}

Json UpgradeRow(const Json& design, int level, double priceShare, const std::string& value)
{
    // Prices are a share of the level's purse, so they keep pace with what the curve gives the
    // player at that level.
    return {{"cost", Amount(Curve(design, "purse", level) * priceShare)}, {"upgrade_value", value}};
}

Json TapTable(const Json& design, int lastLevel)
{
    const Json& tap = design.at("tap");
    const auto damage = [&](int level) { return Amount(Curve(design, "tap", level)); };
    Json table{{"init_value", damage(1)}};
    const int step = tap.at("every");
    // Level 1 is covered by the initial value. With a step of 5 and 20 levels, upgrades come at 6,
    // 11 and 16. The step must be positive or the loop would not end.
    for (int level = 1 + step; level <= lastLevel; level += step)
        table["upgrades"].push_back(UpgradeRow(design, level, tap.at("price"), damage(level)));
    return table;
}

Json OfflineTable(const Json& design, const Json& upgrade)
{
    const Json& values = upgrade.at("values");
    Json table{{"init_value", Text(values.at(0))}};
    // The first value is the free starting one, so upgrades begin with the second. That one is
    // priced at level from, and each later one every levels further on: from 10 with every 5 gives
    // 10, 15, 20.
    for (std::size_t i = 1; i < values.size(); ++i) {
        const int level = upgrade.at("from").get<int>() + int(i - 1) * upgrade.at("every").get<int>();
        table["upgrades"].push_back(UpgradeRow(design, level, upgrade.at("price"), Text(values[i])));
    }
    return table;
}

} // namespace

Json WriteDocument(const Json& design)
{
    Json document{{"version", VERSION}};
    for (const Json& vehicle : design.at("vehicles"))
        document["tankdata"].push_back(TankRow(design, vehicle));

    const int lastLevel = int(design.at("campaigns").size()) * LEVELS_PER_CAMPAIGN;
    for (int level = 1; level <= lastLevel; ++level) {
        // A campaign's entry must exist before its levels, because the line below adds to the last
        // one. With 10 levels each, levels 1 and 11 open campaigns 1 and 2.
        if (level % LEVELS_PER_CAMPAIGN == 1)
            document["leveldata"].push_back(
                {{"campaign_id", std::to_string(level / LEVELS_PER_CAMPAIGN + 1)}});
        // The braces build the level's plan from the design and the level number.
        document["leveldata"].back()["level_details"].push_back(LevelRow(design, {design, level}));
        // What a team earns that destroys everything the level sends.
        const double income = Curve(design, "coins", level) / Number(design, "pause");
        document["offline_income"].push_back({{"level_id", Text(level)}, {"coins_per_sec", Amount(income)}});
    }
    document["campaign_tap"] = TapTable(design, lastLevel);
    document["campaign_offline_fraction"] = OfflineTable(design, design.at("offline_fraction"));
    document["campaign_offline_time"] = OfflineTable(design, design.at("offline_minutes"));
    return document;
}
