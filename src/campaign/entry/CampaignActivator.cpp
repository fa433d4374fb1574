/*
 * Keeps the state of the campaign's entry up to date. OnFrame tests each condition only until it
 * has held once, then leaves it set, and RecheckCampaignOpen clears both so that the next visible
 * frame tests them again.
 */
#include "campaign/entry/CampaignActivator.h"

#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/save/SavedState.h"

#include <algorithm>

bool CampaignActivator::CheckCampaignRequirements()
{
    constexpr float REQUIRED_PROGRESS = 0.1f;
    return std::ranges::any_of(VehicleModelsManager::Instance()->VehicleModels(),
                               [](const VehicleModel& model) {
                                   // Both conditions must hold for the same vehicle, and a
                                   // progress of exactly a tenth is not enough.
                                   return model.IsOpen && CalculateVehicleProgress(model) > REQUIRED_PROGRESS;
                               });
}

bool CampaignActivator::CheckCampaignTutorialCompletion()
{
    return SavedState::Instance()->campaignTutorial.IsTutorialFinished();
}

bool CampaignActivator::IsCampaignTutorialDue() const
{
    return CheckCampaignRequirements() && !CheckCampaignTutorialCompletion();
}

void CampaignActivator::RecheckCampaignOpen()
{
    isCampaignOpen = false;
    isCampaignTutorialComplete = false;
}

void CampaignActivator::OnFrame()
{
    if (isHidden)
        return;
    if (!isCampaignOpen)
        isCampaignOpen = CheckCampaignRequirements();
    // Runs after the test above, so both states can turn true in one frame.
    if (isCampaignOpen && !isCampaignTutorialComplete)
        isCampaignTutorialComplete = CheckCampaignTutorialCompletion();
}
