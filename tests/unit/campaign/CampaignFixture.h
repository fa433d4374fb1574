/*
 * Holds a small campaign in memory and plays the host that a running level reports to. Tests edit
 * the JSON members, directly or through the row accessors, before calling Load or Start, because
 * the texts are parsed at that moment. Start loads the data, builds the controller on it together
 * with the team, models, coins and chance, and starts the level; Fight then drives it frame by
 * frame. What the level asks of its host lands in plain fields, which tests read or set.
 */
#pragma once

#include "campaign/battle/LevelController.h"
#include "campaign/data/CampaignDocumentParser.h"
#include "core/currency/Currency.h"
#include "support/CampaignTables.h"
#include "vehicles/models/VehicleModel.h"
#include "workshop/team/CampaignTeam.h"

#include <nlohmann/json.hpp>

// A campaign of three levels in two containers, with two vehicles, and all that its battles need.
class CampaignFixture : public BattleHost {
public:
    using Json = nlohmann::ordered_json;

    // The second vehicle is described in the JSON too, but a test has to put it in the team
    // itself.
    CampaignFixture() { team.AddToTeamAtPosition(1, VehicleType::PANZER1); }

    ~CampaignFixture() override { ForgetCampaignTables(); }

    // Reads the three texts as they stand, with only the first container downloaded.
    void Load()
    {
        // The running level was built on data, so it has to go before data is overwritten.
        level.reset();
        data = CampaignData::Parse(root.dump());
        // The name must match an entry in root's container list. Levels2 gets no container, so
        // level 3 has its rows in the document but no contents.
        data.AddContainer("Levels1", LevelsContainer::Parse(container.dump()));
        // Parsed last, since its rows refer by id to vehicles, guns and enemies that the other two
        // texts describe.
        CampaignDocumentParser(data).ParseJson(document);
    }

    // A second call drops the running level and parses the texts anew, while team, models, coins
    // and the counters carry over.
    void Start(int levelId = 1)
    {
        Load();
        const auto modelOf = [this](VehicleType type) -> VehicleModel& { return Model(type); };
        level.emplace(data.FindLevel(levelId)->levelTemplate.value(),
                      BattleContext{data, team, modelOf, coins, chance, *this});
        level->StartLevel();
    }

    // Needs a started level, because dereferencing an empty optional is undefined. The frame count
    // is rounded, so a quotient a hair below a whole number loses no frame: 0.9 s at 1/60 s gives
    // 54 updates.
    void Fight(float seconds, float frameTime = 1 / 60.f)
    {
        for (long frames = std::lround(seconds / frameTime); frames > 0; --frames)
            level->Update(frameTime);
    }

    // Makes the model on first request and returns the same one afterwards, so a test and the
    // level share its state. The references stay valid as more models are added, since std::map
    // does not move its elements.
    VehicleModel& Model(VehicleType type = VehicleType::PANZER1)
    {
        return models.try_emplace(type, *GameDesign::VEHICLES_BY_TYPE().at(type)).first->second;
    }

    Json& TankRow() { return document["tankdata"][0]; }
    // Ids count from 1 and array indexes from 0, so id 2 is row 1. With id 4 nlohmann would append
    // a null row instead of failing.
    Json& LevelRow(int id = 1) { return document["leveldata"][0]["level_details"][id - 1]; }
    Json& EnemyRow() { return LevelRow()["enemy"][0]; }

    int TapToAttackLevel() const override { return tapLevel; }
    void PlaySound(std::string_view name) override { ++sounds[std::string(name)]; }
    // Counted under the same name as a plain sound, so the two can't be told apart in the counts.
    void PlayRandomSound(std::string_view name) override { PlaySound(name); }
    void OnLevelComplete() override { ++completions; }
    void OpenNextLevel() override { level->ClearLevel(); }
    bool IsDeathScreenShown() const override { return isDefeated; }
    // Nothing in the fixture clears the flag, so it outlasts a second Start.
    void ShowDeathScreen() override { isDefeated = true; }

    // Tank 1 takes its armor from the document row with the same tank_id, and its gun id must
    // equal the gun_id there. Tank 2 has no such row and carries its armor here.
    Json root = Json::parse(R"({
        "containers": [{"name": "Levels1", "levels": 2}, {"name": "Levels2", "levels": 1}],
        "player_vehicles": [
            {"tank_id": 1, "size": [50, 84], "hull": {"picture": "vehicles/PanzerI-hull.png", "size": [110, 110]},
             "guns": [{"id": "main", "turn_speed": 180, "muzzle": [0, -30],
                       "turret": {"picture": "vehicles/PanzerI-turret.png", "size": [110, 110]}}]},
            {"tank_id": 2, "armor": "50", "size": [50, 84],
             "hull": {"picture": "vehicles/BT7-hull.png", "size": [110, 110]}}],
        "bullets": [{"type": "Cannon", "look": "shell"}, {"type": "Bomb", "look": "bomb"}],
        "ultimates": [{"type": "airraid", "bullet_type": "Bomb", "bomb_positions": [[200, 300], [340, 400]]},
                      {"type": "artillery", "bullet_type": "Bomb", "bomb_positions": [[270, 300]]}],
        "special_abilities": [{"tank_id": 1, "cooldown": 60}]})");

    // The ids of enemies and their guns must agree with enemy_id and enemy_gun_id in the document.
    // Enemy 3, the boss of level 3, has no entry here.
    Json container = Json::parse(R"({
        "starting_id": 0,
        "grounds": [{"name": "grass", "speed": 40, "tile": {"picture": "grass", "size": [540, 540]},
                     "side_objects": [{"picture": "tree", "size": [60, 60]}],
                     "center_objects": [{"picture": "crater", "size": [50, 50]}]}],
        "enemies": [
            {"id": 1, "hull": {"picture": "scout", "size": [40, 60]}, "guns": [{"id": "gun", "turn_speed": 90}]},
            {"id": 2, "hull": {"picture": "giant", "size": [100, 160]}}],
        "levels": [{"ground": "grass"}, {"ground": "grass", "enemies_until_boss": 3}]})");

    // Numbers are written as strings, some with a suffix such as 1.2345K. In levels 1 and 2 the
    // least and greatest spawn_freq are equal, which leaves no spread between them.
    Json document = Json::parse(R"({
        "version": "7",
        "tankdata": [{
            "tank_id": "1", "armor": "100", "repair": "10", "base_upgrade_cost": "100",
            "upgrade_cost_multiplier": "1.5", "upgrade_armor_increase": "2", "ultimate_type": "artillery",
            "ultimate_damage": "1K", "ultimate_cooldown": "90", "ultimate_amount": "5",
            "ultimate_damage_increase": "3", "ultimate_duration": "3", "ultimate_splash_radius": "30",
            "tank_gun": [{"gun_id": "main", "damage_type": "Cannon", "upgrade_damage_increase": "2",
                          "damage": "10", "reload": "0.5", "splash_radius": "0"}]}],
        "leveldata": [{"campaign_id": "1", "level_details": [
            {"level_id": "1", "min_spawn_freq": "2", "max_spawn_freq": "2", "goal_amount": "3",
             "goal_target_enemy_id": "1", "enemy": [
                {"enemy_id": "1", "name": "Scouts", "armor": "20", "speed": "60", "coin_value": "7", "boss": "0",
                 "freq": "1", "enemy_gun": [{"enemy_gun_id": "gun", "damage_type": "Cannon", "damage": "3",
                                             "reload": "1", "splash_radius": "0"}]}]},
            {"level_id": "2", "min_spawn_freq": "1", "max_spawn_freq": "1", "goal_amount": "1",
             "goal_target_enemy_id": "2", "enemy": [
                {"enemy_id": "2", "name": "Goliath", "armor": "60", "speed": "10", "coin_value": "1.2345K",
                 "boss": "1", "freq": "1", "enemy_gun": []}]},
            {"level_id": "3", "enemy": [
                {"enemy_id": "3", "name": "Titan", "coin_value": "1.2345M", "boss": "1"}]}]}],
        "offline_income": [{"level_id": "1", "coins_per_sec": "0.5"}, {"level_id": "3", "coins_per_sec": "2K"}],
        "campaign_tap": {"init_value": "1", "upgrades": [{"cost": "50", "upgrade_value": "4"}]},
        "campaign_offline_fraction": {"init_value": "0.2", "upgrades": [{"cost": "9", "upgrade_value": "0.3"}]},
        "campaign_offline_time": {"init_value": "30", "upgrades": [{"cost": "9", "upgrade_value": "90"}]}})");

    CampaignData data;
    CampaignTeam team;
    std::map<VehicleType, VehicleModel> models;
    ManualClock clock;
    // Members are initialised in the order they are declared, so clock has to stand above this.
    SerializedCurrency coins{clock, {.freeBoost{0, 2, 5min, 0}}};
    Chance chance{1};
    // Declared below the objects it is built on, so that it is destroyed before them.
    std::optional<LevelController> level;

    int tapLevel = 0;
    std::map<std::string, int> sounds;
    int completions = 0;
    bool isDefeated = false;
};
