/*
 * Turns a vehicle's design and level into the texts of its ultimate; the tab calls ShowLevel on
 * each refresh and PlayLevelUp after a purchase.
 */
#include "campaign/garage/UIUltimateInfo.h"

#include "campaign/garage/StatText.h"
#include "campaign/hud/CooldownText.h"
#include "campaign/hud/UIUltimateButton.h"

void UIUltimateInfo::ShowLevel(const VehicleGameDesign& design, int level)
{
    exists = design.UltimateType != UltimateType::NONE;
    isOpen = level >= VehicleGameDesign::UltimateOpenLevel;
    icon = UIUltimateButton::IconOf(design.UltimateType);
    damage = StatText::Whole(design.CalculateUltimateDamage(level));
    cooldown = FormatCooldown(design.UltimateCooldown);
}

void UIUltimateInfo::PlayLevelUp(const VehicleGameDesign& design, int fromLevel, int toLevel)
{
    const BigNumber gain =
        design.CalculateUltimateDamage(toLevel) - design.CalculateUltimateDamage(fromLevel);
    // A purchase that just reaches the opening level plays nothing, nor does one that leaves the
    // damage unchanged.
    if (toLevel <= VehicleGameDesign::UltimateOpenLevel || gain.IsZero())
        return;
    levelUpAnimation->text = StatText::Whole(gain);
    levelUpAnimation->Play();
}
