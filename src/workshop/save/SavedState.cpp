/*
 * Keeps the remembered campaign progress and the campaign root's own in step, and resets the saved
 * records around them.
 */
#include "workshop/save/SavedState.h"

#include "workshop/economy/CurrencyController.h"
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

void SavedState::ResetCampaign()
{
    CampaignLink& root = Scene::Use<CampaignLink>();
    campaign.lastTimeOffline.reset();
    root.Close();

    // Comes after Close, so whatever closing writes into the record is replaced too. Only the free
    // warp time is carried over.
    campaign = {.nextFreeWarpGiveawayTime = campaign.nextFreeWarpGiveawayTime};
    team.Empty();
    team.AddToTeam(VehicleType::PANZER1);
    // Only the root knows the first level's income, and sets it with the progress.
    CurrencyController::Instance()->Coins().BaseProduction = BigNumber::ZERO;
    SetCampaignProgress(0);
    root.ResetCampaign();
}

void SavedState::ResetToDefaults()
{
    // Assigns the base part only. campaignProgress lies outside it and needs the call below.
    static_cast<SavedRecords&>(*this) = {};
    SetCampaignProgress(0);
}
