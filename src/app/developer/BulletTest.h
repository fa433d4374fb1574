#pragma once

#include "engine/scene/Scene.h"

// Logs every frame whether it overlaps its target, as a bullet would hit it.
class BulletTest : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQuickItem*, target)

    STATE(bool, isHit)

private:
    void OnFrame() override;
};
