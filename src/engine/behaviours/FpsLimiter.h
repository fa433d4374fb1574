#pragma once

#include "engine/Engine.h"

// Caps the frame rate; at 60 a second from its first frame on.
class FpsLimiter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void LimitTo60Fps() { Engine::Get().targetFrameRate = 60; }
    Q_INVOKABLE void LimitTo30Fps() { Engine::Get().targetFrameRate = 30; }
    Q_INVOKABLE void RemoveLimit() { Engine::Get().targetFrameRate.reset(); }

private:
    void OnFirstFrame() override { LimitTo60Fps(); }
};
