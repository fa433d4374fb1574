#pragma once

#include "campaign/battle/LevelController.h"
#include "campaign/data/CampaignData.h"

class CampaignController;

// One level of the campaign: whether the player has reached it, and its battle once its container is there.
class LevelDownloader {
public:
    LevelDownloader(CampaignController& campaign, const CampaignLevel& level)
        : level(level), campaign(campaign)
    {
    }

    // Made on first use. Null while the container has not arrived.
    LevelController* Battle();

    bool IsObjectiveComplete() const { return isObjectiveComplete; }
    void SetObjectiveComplete(bool complete);
    // Pays the prizes of its battle and empties the field.
    void Clear();

    // Fetches its container, however many tries it takes, and then has the campaign open it.
    void Download();

    const CampaignLevel& level;
    bool IsOpen = false;

private:
    void OnDownloaded(const LevelsContainer& container);
    void OnDownloadFailed();

    CampaignController& campaign;
    std::unique_ptr<LevelController> levelController;
    bool isObjectiveComplete = false;
    Lifetime lifetime;
};
