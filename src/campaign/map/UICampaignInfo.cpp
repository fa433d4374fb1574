/*
 * Derives one campaign's card from the progress over all campaigns.
 */
#include "campaign/map/UICampaignInfo.h"

#include "campaign/root/CampaignController.h"

#include <fmt/format.h>

void UICampaignInfo::OnEnable()
{
    constexpr int LEVELS = CampaignController::LEVELS_PER_CAMPAIGN;
    // If a campaign had 50 levels, a progress of 62 would give campaign 1 twelve completed levels
    // and show level 13; campaign 2 would get -38, so it stays closed and shows level 1.
    const int completed = CampaignController::Instance()->Progress() - LEVELS * campaignId;
    const int currentLevel = std::clamp(completed + 1, 1, LEVELS);
    isOpen = completed >= 0;
    progressText = fmt::format("Level: {}/{}", currentLevel, LEVELS);
    buttonText = currentLevel == 1 ? "Begin" : "Continue";
    progressDisplay->SetCurrentLevel(currentLevel);
    isCurrent = isOpen && completed < LEVELS;
}
