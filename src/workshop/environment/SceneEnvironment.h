#pragma once

#include "engine/scene/Scene.h"
#include "vehicles/look/MeshGeometry.h"
#include "workshop/environment/ParticleSystemSettings.h"

#include <QColor>

// The colours of the sky and the ground, and the weather, which an event may change for a while.
class SceneEnvironment : public Component, public Single<SceneEnvironment> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* flakes READ Flakes CONSTANT)

    SCENE_DATA(QColor, normalSkyColor)
    SCENE_DATA(QColor, normalGroundColor)

    STATE(QColor, skyColor)
    STATE(QColor, groundColor)
    STATE(bool, isFalling)
    STATE(QColor, particleColor)
    STATE(float, particleSize)
    // Seconds that the weather has run, scaled by its speed.
    STATE(float, particleTime)

public:
    // A material's colour under the names that the shaders give it, "_Color" or else "_Tint". Without either,
    // the error is logged, reading gives magenta, and writing changes nothing.
    static Color GetMaterialColor(const QObject& material);
    static void SetMaterialColor(QObject& material, const Color& color);

    void SetSkyColor(const Color& color);
    void SetGroundColor(const Color& color);
    void ClearColorSettings();

    // At most one kind of weather runs at a time.
    void EnableParticleSystem(Particles system, const ParticleSystemSettings& settings);
    void DisableParticleSystems() { isFalling = false; }

private:
    void OnCreate() override;
    void OnFrame() override;
    QObject* Flakes() { return &flakes; }

    MeshGeometry flakes;
    float particleSpeed = 1;
};
