/*
 * Compares the orientation in each frame with the one last seen and raises an event when they
 * differ. A second instance asks for its own destruction on creation.
 */
#pragma once

#include "engine/Engine.h"

// Tells when the screen has turned.
class ScreenUtils : public Component, public Single<ScreenUtils> {
    Q_OBJECT
    QML_ELEMENT

public:
    static bool IsLandscape() { return Engine::Get().stage.isLandscape; }

    GenericGameEvent<> OnScreenOrientationChange;

private:
    void OnCreate() override
    {
        // Taken here so that the first frame does not report a turn.
        oldOrientation = IsLandscape();
        if (Instance() != this)
            Scene::Destroy(this);
    }

    void OnFrame() override
    {
        if (std::exchange(oldOrientation, IsLandscape()) != IsLandscape())
            OnScreenOrientationChange.Raise();
    }

    bool oldOrientation = false;
};
