/*
 * Checks how the campaign document, the root asset and the level containers become game data, and
 * what happens to bad values in them. The tests edit the fixture's JSON and then call Load, or
 * Start where a battle has to run on the result. A bad value in the document is logged and passed
 * over while the rest is still read, but a malformed asset is refused with an exception. Some
 * results land in static tables of GameDesign, which outlast a single load.
 */
#include "unit/campaign/CampaignFixture.h"

#include <gtest/gtest.h>

namespace {

struct CampaignDataTest : testing::Test, CampaignFixture {
    Log::Recorder log;
};

TEST_F(CampaignDataTest, TheDocumentReachesTemplatesDesignsAndTables)
{
    // Spaces, a plus sign, a comma between digits and an exponent are all accepted: the comma is
    // dropped, and 12e1 gives 120.
    TankRow()["ultimate_cooldown"] = " +1,2e1 ";
    Load();
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(data.FindPlayerVehicle(VehicleType::PANZER1)->guns[0].baseReloadSpeed, 0.5f);
    EXPECT_EQ(Model().GameDesign.CalculateCampaignDamage(9, "main"), 20);
    EXPECT_EQ(Model().GameDesign.UltimateCooldown, 120);
    EXPECT_EQ(data.levels[0].levelTemplate->EnemyToKillName(), "Scouts");
    EXPECT_EQ(data.levels[1].levelTemplate->objective, ObjectiveType::KILL_BOSS);
    EXPECT_EQ(data.levels[1].bossReward, 1230);
    EXPECT_EQ(data.levels[2].offlineIncome, 2000);
    EXPECT_EQ(GameDesign::TAP_TO_ATTACK->at(1).Cost, 50);
    EXPECT_EQ(GameDesign::OFFLINE_COIN_MULTIPLIER->at(0).Value, 0.2_dec);
    EXPECT_EQ(GameDesign::OFFLINE_COIN_TIME->at(1).Value, 90min);
}

TEST_F(CampaignDataTest, ALevelWithoutItsContainerKnowsOnlyItsBoss)
{
    Load();
    // This refers to the element in place, so it shows the template that the container added
    // further down brings.
    const CampaignLevel& last = data.levels[2];
    EXPECT_FALSE(last.levelTemplate);
    EXPECT_EQ(last.bossName, "Titan");
    EXPECT_EQ(last.bossReward, 1'234'500);

    // The container still starts at the same id as the one already loaded, and is refused under
    // the second name.
    EXPECT_THROW(data.AddContainer("Levels2", LevelsContainer::Parse(container.dump())),
                 std::invalid_argument);
    // With its start moved, the same container is accepted and the level gets its template.
    container["starting_id"] = 2;
    data.AddContainer("Levels2", LevelsContainer::Parse(container.dump()));
    EXPECT_EQ(last.levelTemplate->objective, ObjectiveType::KILL_BOSS);
}

TEST_F(CampaignDataTest, TheLastLevelToNameAnEnemySetsItForAll)
{
    LevelRow(2)["enemy"].push_back(EnemyRow());
    // The prefab is shared by the levels, so the armor given in level 2 is also what level 1
    // shows.
    LevelRow(2)["enemy"][1]["armor"] = "200";
    // With no guns listed the count does not match the prefab. That costs level 2 this pack, but
    // the armor from the same row still counts.
    LevelRow(2)["enemy"][1]["enemy_gun"] = Json::array();
    Load();
    EXPECT_EQ(data.levels[0].levelTemplate->enemyPacks[0].enemyPrefabs[0]->baseMaxHealth.Text(), "200");
    EXPECT_EQ(data.levels[1].levelTemplate->enemyPacks.size(), 1) << "a wrong count of guns gets no pack";
}

TEST_F(CampaignDataTest, ABadValueIsLoggedOnceAndSkipsOnlyItself)
{
    const std::string enemy = "/leveldata/0/level_details/0/enemy/0/";
    // Each case puts one value at one place of an otherwise good document and names a piece of the
    // single line it must log.
    const std::vector<std::tuple<std::string, Json, std::string>> cases{
        {"/tankdata/0/armor", 100, "Tank 1(PANZER1) armor malformed. Ignoring field."},
        {"/tankdata/0/repair", "lots", "Tank 1(PANZER1) repair malformed. Ignoring field."},
        {"/tankdata/0/upgrade_armor_increase", "1e38", "upgrade_armor_increase malformed."},
        {"/tankdata/0/ultimate_duration", "NaN", "ultimate_duration malformed."},
        {"/tankdata/0/ultimate_type", "AirRaid", "unknown ultimate_type 'AirRaid'. Ignoring field."},
        {"/tankdata/0/tank_gun/0/gun_id", "x", "does not have gun with id x. Ignoring gun object."},
        {"/tankdata/0/tank_id", "3", "Tank 3(STUART) has no prefab. Ignoring tank object."},
        {"/tankdata/0/tank_id", "12", "Tank 12 not defined. Ignoring tank object."},
        {"/tankdata/0", "tank", "tank_id malformed. Ignoring tank object."},
        {enemy + "enemy_id", "9", "Enemy prefab not found: 9"},
        {enemy + "freq", "-1", "Enemy 1 frequency(freq) malformed. Ignoring field."},
        {enemy + "enemy_gun/0/damage_type", nullptr, "Tank Enemy 1 gun gun has malformed damage_type."},
        {"/leveldata/0/level_details/0/goal_amount", "1.5", "Level 1 goal_amount malformed. Ignoring field."},
        {"/leveldata/0/level_details", "", "Campaign 1 level_details malformed."},
        {"/offline_income/0/level_id", "4", "Invalid level id 4. Level not found."},
        {"/campaign_tap/upgrades/0/cost", "1.5K", "campaign tap upgrade cost malformed. Ignoring value."},
        {"/campaign_offline_fraction", Json::array(),
         "campaign offline fraction malformed. Ignoring object."},
        {"/campaign_offline_time/init_value", "1e20", "campaign offline time init_value malformed."},
    };
    const Json good = document;
    for (const auto& [path, value, message] : cases) {
        SCOPED_TRACE(path);
        // A recorder for each case, so that the count below begins at zero.
        const Log::Recorder errors;
        document = good;
        document[Json::json_pointer(path)] = value;
        // Static tables keep their content between loads. Without this reset, the size checked
        // below could come from the case before.
        GameDesign::OFFLINE_COIN_TIME.reset();
        Load();
        EXPECT_EQ(errors.Lines().size(), 1);
        EXPECT_TRUE(errors.Contains(message));
        EXPECT_EQ(GameDesign::OFFLINE_COIN_TIME->size(), 2) << "the last section is still read";
    }
}

// Every place in the tree, containers included.
void CollectPaths(const CampaignFixture::Json& json, const std::string& path, std::vector<std::string>& paths)
{
    // The place itself comes before those inside it, beginning with the empty path, which stands
    // for the whole text. For arrays the key is the index, so a path reads like /tankdata/0/armor.
    paths.push_back(path);
    if (json.is_structured())
        for (const auto& [key, value] : json.items())
            CollectPaths(value, path + "/" + key, paths);
}

TEST_F(CampaignDataTest, NoValueInAnyPlaceBreaksABattle)
{
    // Thousands of bad values would flood the terminal with messages. It is turned on again at the
    // end for the tests that follow.
    Log::SetTerminalEnabled(false);
    Model().CampaignLevel = 59;
    for (Json* text : {&document, &root, &container}) {
        const Json good = *text;
        std::vector<std::string> paths;
        CollectPaths(good, "", paths);
        for (const std::string& path : paths) {
            // Zero, the lowest int, very large numbers, a negative one and a wrong type, as text
            // and as plain JSON. An empty array also replaces whole objects, the document itself
            // included.
            for (const Json& value : Json::parse(R"(["0", "-2147483648", "7e28", "9ZZ", [], 0, -1e30])")) {
                SCOPED_TRACE(path + " = " + value.dump());
                (*text)[Json::json_pointer(path)] = value;
                try {
                    Start();
                } catch (const std::exception&) {
                    // A bad document must still give a battle. Only the root and the containers
                    // may make Start throw.
                    EXPECT_NE(text, &document) << "only an asset may be refused";
                }
                if (level) {
                    // The ultimates read numbers that ordinary fighting does not touch, so each of
                    // them is set off.
                    for (const UltimateTemplate& ultimate : data.ultimatePrefabs)
                        level->UseUltimate(ultimate.ultimateType, Model().GameDesign);
                    // Long frames keep it short: 8 seconds take 32 updates.
                    Fight(8, 0.25f);
                    EXPECT_LE(level->SpawnedEnemies().size(), LevelController::MAX_ENEMIES);
                }
                *text = good;
            }
        }
    }
    Log::SetTerminalEnabled(true);
}

TEST_F(CampaignDataTest, ARefusedAssetNamesThePlace)
{
    // A width of 0 is refused like a missing one, and the message has to lead to the exact place.
    container["enemies"][0]["hull"]["size"] = {0, 60};
    try {
        LevelsContainer::Parse(container.dump());
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Level container/enemies[0]/hull/size is missing or malformed.");
    }
    // Text that is no JSON at all, such as a web page sent in place of the file, gives the same
    // type of exception as a malformed field.
    EXPECT_THROW(CampaignData::Parse("<html>"), std::invalid_argument);
}

} // namespace
