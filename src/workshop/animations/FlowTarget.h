#pragma once

#include "engine/scene/Component.h"

// Marks the place to which collected currency flies while it is shown.
class FlowTarget : public Component {
    Q_OBJECT
    QML_ELEMENT

    // The icon that flies here. Without one it takes every icon that has no place of its own.
    SCENE_DATA(QString, icon)

private:
    void OnCreate() override;
};
