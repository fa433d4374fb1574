#pragma once

#include "workshop/environment/SceneEnvironment.h"

// Dresses the workshop for winter, to try the look without an event.
class SnowFallingDemo : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnFirstFrame() override
    {
        SceneEnvironment& environment = *SceneEnvironment::Instance();
        environment.SetSkyColor({0.56f, 0.65f, 0.78f});
        environment.SetGroundColor({0.86f, 0.9f, 0.95f});
        environment.EnableParticleSystem(Particles::Falling, {});
    }
};
