/*
 * Shows a gun's name, reload time and damage, with the gain from the next upgrade, and animates
 * the gain when levels are bought.
 */
#pragma once

#include "campaign/data/VehicleTemplate.h"
#include "vehicles/design/VehicleGameDesign.h"
#include "workshop/animations/TextAnimationContainer.h"

// One gun on a vehicle's level-up tab.
class UIGunInfo : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(TextAnimationContainer*, levelUpAnimation)

    // Its kind of shot, in words.
    STATE(QString, gunName)
    STATE(QString, gunDamageText)
    STATE(QString, gunReloadSpeedText)

public:
    void Init(const VehicleGameDesign& vehicle, const GunTemplate& gun);
    void ShowLevel(int level);
    void PlayLevelUp(int fromLevel, int toLevel);

private:
    BigNumber DamageAt(int level) const;

    // Not owned, and null until Init, so the design must outlive its use here.
    const VehicleGameDesign* design = nullptr;
    std::string gunId;
};
