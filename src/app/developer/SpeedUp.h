#pragma once

#include "engine/scene/Scene.h"

// Runs the game's time faster, for switches that are on or off.
class SpeedUp : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(double, timeScale, 1)

public:
    Q_INVOKABLE void SpeedUpTime10X(bool isSpeedUp) { SetTimeScale(isSpeedUp ? 10 : 1); }
    Q_INVOKABLE void SpeedUpTime5X(bool isSpeedUp) { SetTimeScale(isSpeedUp ? 5 : 1); }
    Q_INVOKABLE void SpeedUpTime2X(bool isSpeedUp) { SetTimeScale(isSpeedUp ? 2 : 1); }

private:
    void OnEnable() override { ShowTimeScale(); }
    void OnFrame() override { ShowTimeScale(); }

    void SetTimeScale(float scale);
    void ShowTimeScale();
};
