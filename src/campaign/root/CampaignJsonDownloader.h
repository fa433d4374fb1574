#pragma once

#include "engine/scene/Scene.h"
#include "workshop/construction/GameDocument.h"

// Fetches the campaign document and keeps it.
class CampaignJsonDownloader : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(int, timeLimitMilliseconds, 15000)

public:
    static constexpr char CAMPAIGN_JSON_URL[] = "/Android/marrowfield_campaign.json";
    static constexpr char OLD_CAMPAIGN_JSON_URL[] = "/Android/marrowfield_campaign_old.json";
    static constexpr char JSON_PREF_KEY[] = "CAMPAIGN_JSON";

    // Ends in exactly one of the callbacks, in a later frame.
    void Download(std::string version, std::function<void()> onSuccess, std::function<void()> onFail);

    // Null until a download has succeeded.
    std::shared_ptr<const GameDocument::Json> Json() const { return json; }

private:
    std::shared_ptr<const GameDocument::Json> json;
};
