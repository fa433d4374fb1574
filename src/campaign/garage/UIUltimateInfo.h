/*
 * Keeps no vehicle of its own: the caller passes the design and the levels, counted from 0, with
 * each call, and the states hold the result for QML.
 */
#pragma once

#include "vehicles/design/VehicleGameDesign.h"
#include "workshop/animations/TextAnimationContainer.h"

// The ultimate on a vehicle's level-up tab.
class UIUltimateInfo : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(TextAnimationContainer*, levelUpAnimation)

    STATE(bool, exists)
    STATE(bool, isOpen)
    STATE(QString, icon)
    STATE(QString, damage)
    STATE(QString, cooldown)

public:
    void ShowLevel(const VehicleGameDesign& design, int level);
    void PlayLevelUp(const VehicleGameDesign& design, int fromLevel, int toLevel);
};
