#pragma once

#include "engine/scene/Scene.h"

// Sweeps a material's "_Cutoff" from 0 to 1 and back, resting at each end.
class TestGradient : public Component {
    Q_OBJECT
    QML_ELEMENT

    // Anything with a number property "_Cutoff".
    SCENE_DATA(QObject*, m)

public:
    static constexpr float SPEED = 0.3F;
    static constexpr float REST = 2;

private:
    void OnFrame() override;

    float cutoff = 0;
    float direction = 1;
    float restLeft = 0;
};
