#pragma once

#include "engine/scene/Component.h"
#include "services/ads/RewardedAdService.h"

// Our own stand-in for an advertising network: a poster with a countdown. Closing it early pays nothing.
class AdCard : public Component, public RewardedAdService {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(float, duration, 5)

    STATE(bool, isShown)
    STATE(float, secondsLeft)
    // Lets the view take turns among its posters.
    STATE(int, timesShown)

public:
    void Initialize() override;
    void Load() override;
    bool IsReady() const override { return isLoaded; }
    void Show() override;

    Q_INVOKABLE void Close();

private:
    void OnFrame() override;
    Routine LoadRoutine();

    bool isLoaded = false;
};
