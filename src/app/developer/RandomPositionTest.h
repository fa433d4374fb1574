#pragma once

#include "engine/scene/Scene.h"

// Puts a marker on the top-left corner of what holds it, to check where a layout's origin lies.
class RandomPositionTest : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(bool, rnd)
    SCENE_DATA(QQuickItem*, minPoint)

private:
    void OnFrame() override
    {
        if (std::exchange(rnd, false) && minPoint)
            minPoint->setPosition({0, 0});
    }
};
