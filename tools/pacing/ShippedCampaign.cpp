/*
 * Applies the construction document first, then checks the version of the campaign document and
 * reads it into the data parsed from the campaign root. Level containers are added one at a time,
 * each followed by a further pass over that same document. A file that cannot be read or a wrong
 * version ends in std::invalid_argument.
 */
#include "pacing/ShippedCampaign.h"

#include "campaign/data/CampaignDocumentParser.h"
#include "workshop/construction/ConstructionDocument.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

std::string ReadText(const std::filesystem::path& path)
{
    std::ostringstream text;
    // Streaming a buffer that yields no character sets the fail bit, so an empty file is refused
    // just like a missing one.
    if (!(text << std::ifstream(path).rdbuf()))
        throw std::invalid_argument("Cannot read " + path.string());
    return text.str();
}

} // namespace

CampaignData LoadShippedCampaign(const std::filesystem::path& bundle, const std::string& documentName)
{
    TimeWarpLimits unused;
    ConstructionDocument::Apply(
        GameDocument::Json::parse(ReadText(bundle / "host/Android/marrowfield_construction.json")), unused);

    const auto document = GameDocument::Json::parse(ReadText(bundle / "host/Android" / documentName));
    if (!GameDocument::ValidateJsonVersion(document, "7"))
        throw std::invalid_argument(documentName + " is of another version");
    CampaignData data = CampaignData::Parse(ReadText(bundle / "host/assets/Campaign.json"));
    CampaignDocumentParser parser(data);
    parser.ParseJson(document);
    // Levels that already have a template are skipped, so a container file is read only for a
    // level that still lacks one.
    for (const CampaignLevel& level : data.levels) {
        if (level.levelTemplate)
            continue;
        const std::string& name = level.campaignPrefabName;
        data.AddContainer(name, LevelsContainer::Parse(ReadText(bundle / "host/assets" / (name + ".json"))));
        parser.ParseLevelData(document);
    }
    return data;
}
