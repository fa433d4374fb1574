/*
 * Records, reports and carries out the click that opens the campaign.
 */
#include "campaign/entry/CampaignTutorialStep01.h"

#include "campaign/root/CampaignDownloader.h"
#include "core/analytics/AnalyticsEvents.h"
#include "workshop/save/SavedState.h"

void CampaignTutorialStep01::OnButtonClick()
{
    int& step = SavedState::Instance()->campaignTutorial.currentTutorialStep;
    // Only ever raises the step: 0 becomes 1, but 3 stays 3.
    step = std::max(step, 1);
    AnalyticsEvents::campaign_tutorial.Raise(1);
    CampaignDownloader::Instance()->OpenCampaign();
}
