/*
 * Drives one ability's cooldown: Use fires it in the current battle, OnFrame counts it down while
 * the campaign is active, and both refresh the shown state through UpdateVisuals.
 */
#include "campaign/hud/SpecialAbilityButton.h"

#include "campaign/hud/CooldownText.h"
#include "campaign/root/CampaignController.h"

void SpecialAbilityButton::Use()
{
    LevelController* battle = CampaignController::Instance()->GetCurrentLevelController();
    if (!isReady || !battle)
        return;
    ability->Use(*battle);
    UpdateVisuals();
}

void SpecialAbilityButton::OnFrame()
{
    if (isReady || !CampaignController::Instance()->IsActive())
        return;
    ability->Update(FrameTime());
    UpdateVisuals();
}

void SpecialAbilityButton::UpdateVisuals()
{
    isReady = ability->IsAvailable();
    timeLeftText = FormatCooldown(ability->TimeTillAvailable());
    // With 30 of 120 seconds left the share is 0.25.
    rechargeProgress = isReady ? 0 : ability->TimeTillAvailable() / ability->CoolDownTime();
}
