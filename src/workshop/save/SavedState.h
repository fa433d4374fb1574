#pragma once

#include "engine/scene/Scene.h"
#include "workshop/save/SavedRecords.h"

// Holds the saved records, which so exist whether or not their windows do. A window reads and writes its own
// here and keeps no copy, since a load may replace them at any time.
class SavedState : public Component, public SavedRecords, public Single<SavedState> {
    Q_OBJECT
    QML_ELEMENT

public:
    // Completed levels: the campaign root's own count while it exists, else the one remembered for it.
    int CampaignProgress() const;
    void SetCampaignProgress(int completedLevels);

    // All that a prestige does to the campaign, whether or not its root exists. No time away is paid.
    void ResetCampaign();
    void ResetToDefaults();

private:
    int campaignProgress = 0;
};
