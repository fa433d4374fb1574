/*
 * Lowers the time left on each active frame; the frame after it reaches zero hides the screen and
 * reports the defeat, so the progress gets to 1 first.
 */
#include "campaign/rewards/DeathScreen.h"

#include "campaign/root/CampaignController.h"

#include <fmt/format.h>

void DeathScreen::OnFrame()
{
    CampaignController& campaign = *CampaignController::Instance();
    if (!campaign.IsActive())
        return;
    if (retreatTime > 0)
        return SetRetreatTime(std::max(retreatTime - FrameTime(), 0.f));
    isShown = false;
    campaign.OnLevelFail();
}

void DeathScreen::SetRetreatTime(float seconds)
{
    retreatTime = seconds;
    // With 2 of 5 seconds left the progress is 0.6.
    progress = 1 - seconds / RETREAT_TIME;
    timerText = fmt::format("Retreating to previous level in {} seconds", static_cast<int>(seconds));
}
