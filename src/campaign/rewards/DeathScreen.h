#pragma once

#include "engine/scene/Component.h"

// Counts down after a defeat, then has the campaign retreat. It stands still while the battle is frozen.
class DeathScreen : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isShown)
    STATE(QString, timerText)
    // From 0 to 1 over the countdown.
    STATE(float, progress)

private:
    static constexpr float RETREAT_TIME = 5;

    void OnEnable() override { SetRetreatTime(RETREAT_TIME); }
    void OnFrame() override;
    void SetRetreatTime(float seconds);

    float retreatTime = 0;
};
