#pragma once

#include "engine/scene/Scene.h"

#include <optional>

// Turns a pause of the game into time away. It takes no notice while it is switched off.
class AppPause : public Component, public Single<AppPause> {
    Q_OBJECT
    QML_ELEMENT

    void OnCreate() override;

    void OnPaused(DateTime since);
    void OnResumed();

    std::optional<DateTime> pauseStart;
};
