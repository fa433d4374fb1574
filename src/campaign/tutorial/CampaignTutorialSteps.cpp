/*
 * Derives the shown step from the campaign's tutorial status. To advance, the status is changed
 * first and CheckTutorialStart then runs again, so both follow the same rule.
 */
#include "campaign/tutorial/CampaignTutorialSteps.h"

#include "campaign/root/CampaignController.h"
#include "campaign/tutorial/TutorialLevelController.h"
#include "core/analytics/AnalyticsEvents.h"
#include "workshop/links/StarterPackLink.h"

void CampaignTutorialSteps::CheckTutorialStart(int levelId)
{
    const CampaignTutorialStatus& status = CampaignController::TutorialStatus();
    const bool isDue = levelId == TutorialLevelController::LEVEL_ID && !status.IsTutorialFinished();
    // A status still at 0 shows step 1; on another level, or once finished, the result is 0.
    shownStep = isDue ? std::max(status.currentTutorialStep, 1) : 0;
}

void CampaignTutorialSteps::IncreaseTutorialStep()
{
    if (*shownStep == 0)
        return;
    CampaignTutorialStatus& status = CampaignController::TutorialStatus();
    status.currentTutorialStep = shownStep + 1;
    AnalyticsEvents::campaign_tutorial.Raise(status.currentTutorialStep);
    CheckTutorialStart(TutorialLevelController::LEVEL_ID);
    // The check above has just set shownStep to 0, so a further click returns early and does not
    // start the promotion again.
    if (status.IsTutorialFinished()) {
        Scene::Use<StarterPackLink>().StartPromotion();
        CampaignController::Instance()->OpenLevel(TutorialLevelController::LEVEL_ID);
    }
}
