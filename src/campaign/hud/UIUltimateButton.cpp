/*
 * Runs the cooldown of one ultimate button: UseUltimate starts it, OnFrame lowers it while the
 * campaign is active, and SetRechargeTimeLeft derives the shown values from it.
 */
#include "campaign/hud/UIUltimateButton.h"

#include "campaign/hud/CooldownText.h"
#include "campaign/root/CampaignController.h"

Picture UIUltimateButton::IconOf(UltimateType type)
{
    return type == UltimateType::ARTILLERY ? "artillery" : "airstrike";
}

void UIUltimateButton::SetVehicle(const VehicleGameDesign* design)
{
    vehicle = design;
    hasVehicle = design != nullptr;
    if (design)
        icon = IconOf(design->UltimateType);
}

void UIUltimateButton::UseUltimate()
{
    LevelController* battle = CampaignController::Instance()->GetCurrentLevelController();
    if (!isReady || !vehicle || !battle)
        return;
    SetRechargeTimeLeft(vehicle->UltimateCooldown);
    battle->UseUltimate(vehicle->UltimateType, *vehicle);
}

void UIUltimateButton::OnFrame()
{
    if (!isReady && CampaignController::Instance()->IsActive())
        SetRechargeTimeLeft(rechargeTimeLeft - FrameTime());
}

void UIUltimateButton::SetRechargeTimeLeft(float seconds)
{
    rechargeTimeLeft = seconds;
    isReady = seconds <= 0;
    timeLeftText = FormatCooldown(seconds);
    // The vehicle may change during a cooldown, so the larger of its cooldown and the time left is
    // the divisor: 90 seconds left on a 60-second design give 1, not 1.5.
    rechargeProgress = seconds > 0 ? seconds / std::max(vehicle->UltimateCooldown, seconds) : 0;
}
