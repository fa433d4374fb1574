#include "content/campaign/LevelPlan.h"

namespace {

constexpr int LEVELS_PER_BOSS = 10, IDS_PER_LEVEL = 10;
constexpr std::array WEIGHTS{6, 2, 2};

// A kind leads the level in which it first appears. After that the kinds take turns, in changing company.
std::vector<Json> MixOf(const Json& design, int level)
{
    std::vector<Json> known;
    for (const Json& kind : design.at("enemies"))
        if (kind.at("from") <= level)
            known.push_back(kind);
    const int count = int(known.size());
    const int lead = known.back().at("from") == level ? count - 1 : level % count;
    std::vector<Json> mix{known[lead]};
    known.erase(known.begin() + lead);
    for (int turn = level / count; mix.size() < WEIGHTS.size() && !known.empty(); turn += 1) {
        const auto next = known.begin() + turn % std::ssize(known);
        mix.push_back(*next);
        known.erase(next);
    }
    return mix;
}

// Each campaign pairs the hulls with other main weapons, so that no two bosses are alike.
Json BossOf(const Json& design, int level)
{
    const int campaign = (level - 1) / LEVELS_PER_CAMPAIGN;
    const int rank = (level - 1) % LEVELS_PER_CAMPAIGN / LEVELS_PER_BOSS;
    const Json& bosses = design.at("bosses");
    const Json& weapons = bosses.at("weapons");
    Json boss = bosses.at("all");
    boss.update(bosses.at("hulls").at(rank));
    boss["name"] = design.at("campaigns").at(campaign).at("bosses").at(rank);
    boss["guns"][0]["weapon"] = weapons.at((rank + campaign) % weapons.size());
    return boss;
}

} // namespace

double Curve(const Json& design, const std::string& column, int level)
{
    const Json& rows = design.at("curves");
    std::size_t next = 1;
    while (next + 1 < rows.size() && rows[next].at("level") < level)
        ++next;
    const Json &from = rows[next - 1], &to = rows[next];
    const double first = from.at("level"), last = to.at("level"), low = from.at(column), high = to.at(column);
    return low * std::pow(high / low, (level - first) / (last - first));
}

LevelPlan::LevelPlan(const Json& design, int id) : id(id)
{
    double weights = 0, health = 0;
    for (const Json& kind : MixOf(design, id)) {
        const int place = int(enemies.size()), weight = WEIGHTS.at(place);
        enemies.push_back({id * IDS_PER_LEVEL + place + 1, kind, weight});
        weights += weight;
        health += weight * kind.at("health").get<double>();
    }
    // Sturdy enemies come less often, so that a level's mix does not change how hard it is.
    pause = design.at("pause").get<double>() * health / weights;
    if (id % LEVELS_PER_BOSS == 0)
        enemies.insert(enemies.begin(), {id * IDS_PER_LEVEL, BossOf(design, id), 1, true});
    else
        goal = int(std::lround(Curve(design, "seconds", id) / pause * WEIGHTS[0] / weights));
}
