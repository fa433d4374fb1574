#include "workshop/save/SavedState.h"

#include "workshop/links/CampaignLink.h"

#include <algorithm>

int SavedState::CampaignProgress() const
{
    const CampaignLink* root = Scene::Find<CampaignLink>();
    return root ? root->Progress() : campaignProgress;
}

void SavedState::SetCampaignProgress(int completedLevels)
{
    campaignProgress = std::max(completedLevels, 0);
    Scene::Use<CampaignLink>().SetProgress(completedLevels);
}

void SavedState::ResetToDefaults()
{
    static_cast<SavedRecords&>(*this) = {};
    SetCampaignProgress(0);
}
