#pragma once

#include "engine/scene/Scene.h"

// Finds out whether the window is drawn by a graphics card or in software.
class GraphicsCard : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isPresent)

private:
    void OnCreate() override;
    void Ask();
};
