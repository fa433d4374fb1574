// The campaign document, as the content host or the stored copy may give it, over a small campaign.

#include "FuzzTarget.h"
#include "GameDocumentInput.h"
#include "campaign/data/CampaignDocumentParser.h"
#include "support/CampaignTables.h"

#include <nlohmann/json.hpp>

using FuzzTarget::Expect;

namespace {

// Two containers, of which only the first has arrived, so that levels with and without templates are read.
constexpr std::string_view ROOT = R"({
    "containers": [{"name": "Levels1", "levels": 2}, {"name": "Levels2", "levels": 2}],
    "player_vehicles": [
        {"tank_id": 1, "size": [50, 84], "hull": {"picture": "hull", "size": [110, 110]},
         "guns": [{"id": "main", "turn_speed": 180, "muzzle": [0, -30],
                   "turret": {"picture": "turret", "size": [110, 110]}}]},
        {"tank_id": 2, "size": [50, 84], "hull": {"picture": "hull", "size": [110, 110]}}],
    "bullets": [{"type": "Cannon", "look": "shell"}, {"type": "Bomb", "look": "bomb"}],
    "ultimates": [{"type": "airraid", "bullet_type": "Bomb", "bomb_positions": [[200, 300]]},
                  {"type": "artillery", "bullet_type": "Bomb", "bomb_positions": [[270, 300]]}],
    "special_abilities": [{"tank_id": 1, "cooldown": 60}]})";

constexpr std::string_view CONTAINER = R"({
    "starting_id": 0,
    "grounds": [{"name": "grass", "speed": 40, "tile": {"picture": "grass", "size": [540, 540]}}],
    "enemies": [{"id": 11, "hull": {"picture": "scout", "size": [40, 60]}, "guns": [{"id": "gun", "turn_speed": 90}]},
                {"id": 21, "hull": {"picture": "giant", "size": [100, 160]}}],
    "levels": [{"ground": "grass"}, {"ground": "grass", "enemies_until_boss": 3}]})";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto document = FuzzTarget::ReadGameDocument(data, size);
    if (!document)
        return 0;
    CampaignData campaign = CampaignData::Parse(ROOT);
    campaign.AddContainer("Levels1", LevelsContainer::Parse(CONTAINER));
    CampaignDocumentParser parser(campaign);
    parser.ParseJson(*document);
    Expect(!GameDesign::TAP_TO_ATTACK.value().empty() &&
               !GameDesign::OFFLINE_COIN_MULTIPLIER.value().empty() &&
               !GameDesign::OFFLINE_COIN_TIME.value().empty(),
           "every table has a first row");
    // As when the second container arrives after the document.
    parser.ParseLevelData(*document);
    ForgetCampaignTables();
    return 0;
}
