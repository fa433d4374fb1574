#pragma once

#include "campaign/data/CampaignData.h"
#include "workshop/construction/GameDocument.h"

// Writes the campaign document into the templates, the vehicles' designs and the upgrade tables of
// GameDesign. A bad value is logged and leaves its target as it was; a table that is still absent gets its
// first row.
class CampaignDocumentParser {
public:
    using Json = GameDocument::Json;

    explicit CampaignDocumentParser(CampaignData& data) : data(data) {}

    void ParseJson(const Json& json);
    // A level without its container gets only its boss, so this is called again when a container has arrived.
    void ParseLevelData(const Json& json);

    static std::string CollectEnemyDetails(const Json& enemy);

private:
    void ParseTanksData(const Json& json);
    void ParseTank(const Json& tank);
    void ParseLevel(const Json& object);
    std::optional<EnemyPack> ParseEnemy(const Json& object, CampaignLevel& level);
    void ParseOfflineIncomeData(const Json& json);
    CampaignLevel* FindLevel(const Json& object, std::string_view kindOfObject);

    CampaignData& data;
};
