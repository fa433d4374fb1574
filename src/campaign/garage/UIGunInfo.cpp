/*
 * Fills in one gun's texts for a vehicle's level-up tab. Init picks the vehicle and the gun, and
 * must come before the other calls, which work out damage from them.
 */
#include "campaign/garage/UIGunInfo.h"

#include "campaign/battle/CampaignPlayerVehicle.h"
#include "campaign/garage/StatText.h"

#include <QRegularExpression>

#include <fmt/format.h>

void UIGunInfo::Init(const VehicleGameDesign& vehicle, const GunTemplate& gun)
{
    // Puts a space before a capital that follows a small letter: "HighBlast" becomes "High Blast",
    // while "HEShell" stays whole.
    static const QRegularExpression INNER_CAPITAL("(?<=[a-z])([A-Z])");
    design = &vehicle;
    gunId = gun.id;
    gunName = ToQString(gun.bulletTypeName).replace(INNER_CAPITAL, " \\1");
    gunReloadSpeedText = fmt::format("{}s", gun.baseReloadSpeed);
}

void UIGunInfo::ShowLevel(int level)
{
    const BigNumber damage = DamageAt(level);
    const BigNumber next = DamageAt(VehicleGameDesign::CalculateNextUpgradeLevel(level));
    gunDamageText = StatText::Whole(damage) + ' ' + StatText::Gain(next - damage, "green");
}

void UIGunInfo::PlayLevelUp(int fromLevel, int toLevel)
{
    const BigNumber gain = DamageAt(toLevel) - DamageAt(fromLevel);
    // Levels that add no damage to this gun play no animation.
    if (gain.IsZero())
        return;
    levelUpAnimation->text = StatText::Whole(gain);
    levelUpAnimation->Play();
}

BigNumber UIGunInfo::DamageAt(int level) const
{
    return CampaignPlayerVehicle::CalculateGunDamage(*design, level, gunId);
}
