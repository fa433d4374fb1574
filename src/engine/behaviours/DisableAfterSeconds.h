#pragma once

#include "engine/scene/Component.h"

// A notice that hides itself a while after it was shown.
class DisableAfterSeconds : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(float, seconds)

public:
    Q_INVOKABLE void ResetTimer()
    {
        CancelTimer();
        StartRoutine(HideLater());
    }

    Q_INVOKABLE void CancelTimer() { StopAllRoutines(); }

private:
    void OnEnable() override { ResetTimer(); }

    Routine HideLater()
    {
        co_await Wait(seconds);
        setVisible(false);
    }
};
