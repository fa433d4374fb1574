// Turns content/campaign into the campaign's document, its root, its level containers and their pictures.

#include "content/campaign/Document.h"
#include "content/campaign/Theatre.h"

#include <fmt/format.h>

#include <fstream>
#include <future>
#include <iostream>

namespace {

using Path = std::filesystem::path;

// The side of the square pictures of the player's vehicles, and what bullets hit of them.
constexpr double PICTURE_SIDE = 136;
constexpr std::array HULL_SIZE{46, 80};

// Text that is not valid JSON throws as well, while comments are skipped, which is what lets
// design.jsonc carry them.
Json ReadJson(const Path& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::invalid_argument("Cannot read " + path.string());
    return Json::parse(file, nullptr, true, true);
}

// The index counts from 0 and the name from 1, so 0 gives "Levels1". WriteRoot announces the
// containers by this name and PublishCampaign writes them under it.
std::string ContainerName(std::size_t index)
{
    return fmt::format("Levels{}", index + 1);
}

// The first gun carries the turret's picture; a second one is coaxial.
Json PlayerVehicle(const std::string& name, const Json& vehicle, const Json& measures)
{
    const auto sprite = [&](const char* piece) {
        return Json{{"picture", fmt::format("vehicles/{}-{}.png", name, piece)},
                    {"size", {PICTURE_SIDE, PICTURE_SIDE}}};
    };
    // Measures are fractions of the picture's side. Pivots count from the middle: 0.75 becomes
    // (0.75 - 0.5) * 136 = 34, and 0.5 becomes 0.
    const auto units = [&](const char* key, double from) {
        return Rounded((measures.at(key).get<double>() - from) * PICTURE_SIDE);
    };
    Json entry{{"tank_id", vehicle.at("id")}, {"hull", sprite("hull")}, {"size", HULL_SIZE}};
    // On the first pass "guns" is still null, which counts as empty, so that gun gets the measured
    // muzzle; each later one gets the fixed pair.
    for (const auto& [id, gun] : vehicle.at("guns").items())
        entry["guns"].push_back(
            {{"id", id},
             {"mount", {units("pivotX", 0.5), units("pivotY", 0.5)}},
             {"muzzle", entry["guns"].empty() ? Json{0, -units("muzzle", 0)} : Json{5, -16}},
             {"turn_speed", vehicle.at("turn_speed")},
             {"aim_threshold", 2}});
    entry["guns"][0]["turret"] = sprite("turret");
    return entry;
}

Json WriteRoot(const Json& design, const Json& measures)
{
    Json root{{"bullets", design.at("bullets")}, {"special_abilities", design.at("special_abilities")}};
    for (std::size_t i = 0; i < design.at("campaigns").size(); ++i)
        root["containers"].push_back({{"name", ContainerName(i)}, {"levels", LEVELS_PER_CAMPAIGN}});
    for (const auto& [name, vehicle] : design.at("vehicles").items())
        root["player_vehicles"].push_back(PlayerVehicle(name, vehicle, measures.at(name)));
    for (const auto& [type, ultimate] : design.at("ultimates").items())
        root["ultimates"].push_back({{"type", type},
                                     {"bullet_type", ultimate.at("bullet")},
                                     {"bomb_positions", ultimate.at("targets")}});
    return root;
}

void PublishCampaign(const Json& design, int index, const Path& sources, const Path& bundle)
{
    Theatre theatre(design, index, sources, bundle);
    // Campaigns share one run of level numbers: with N levels in each, index 2 starts from 2N and
    // its loop covers 2N + 1 to 3N.
    const int startingId = index * LEVELS_PER_CAMPAIGN;
    const Json ground = theatre.Ground();
    Json container{{"starting_id", startingId}, {"grounds", Json::array({ground})}};
    std::map<Json, Json> looks;
    for (int level = startingId + 1; level <= startingId + LEVELS_PER_CAMPAIGN; ++level) {
        container["levels"].push_back(
            {{"ground", ground.at("name")}, {"enemies_until_boss", design.at("bosses").at("escorts")}});
        for (const LevelPlan::Enemy& enemy : LevelPlan(design, level).enemies) {
            // Enemies of one kind share a look, which is made when the name is first met and
            // reused after that, also in later levels.
            Json& look = looks[enemy.kind.at("name")];
            if (look.is_null())
                look = theatre.Vehicle(enemy.kind);
            // The shared look takes this enemy's id just before push_back copies it, so entries
            // already in the container keep theirs.
            look["id"] = enemy.id;
            container["enemies"].push_back(look);
        }
    }
    SaveFile(bundle / "host/assets" / (ContainerName(index) + ".json"), container.dump());
    const int cardLevel = design.at("campaigns").at(index).at("card_boss");
    theatre.DrawCard(LevelPlan(design, cardLevel).enemies.front().kind);
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw std::invalid_argument("Usage: build-campaign CONTENT_DIR BUNDLE_DIR");
    const Path sources = Path(argv[1]) / "campaign", bundle = argv[2];
    const Json design = ReadJson(sources / "design.jsonc");

    // If a later step throws, this vector is destroyed before the design, and a future from
    // std::async waits for its thread when destroyed. So no job outlives the design it refers to.
    std::vector<std::future<void>> jobs;
    for (int i = 0; i < std::ssize(design.at("campaigns")); ++i)
        jobs.push_back(
            std::async(std::launch::async, PublishCampaign, std::cref(design), i, sources, bundle));
    // Needs vehicles/battle.json to be in the bundle already, with measures for each vehicle of
    // the design; a missing name throws.
    SaveFile(bundle / "host/assets/Campaign.json",
             WriteRoot(design, ReadJson(bundle / "vehicles/battle.json")).dump());
    // The old address serves games that expect the version before. So far there has been only one.
    const std::string document = WriteDocument(design).dump();
    for (const char* name : {"marrowfield_campaign.json", "marrowfield_campaign_old.json"})
        SaveFile(bundle / "host/Android" / name, document);
    // get rethrows what a job threw; without it a campaign that failed would go unnoticed and the
    // program would return 0.
    for (auto& job : jobs)
        job.get();
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}
