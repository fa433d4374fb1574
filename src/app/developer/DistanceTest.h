#pragma once

#include "engine/scene/Scene.h"

// Shows how far apart two items are, and how large a splash of a given radius is on this screen.
class DistanceTest : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQuickItem*, t1)
    SCENE_DATA(QQuickItem*, t2)
    SCENE_DATA(QQuickItem*, splashZone)
    SCENE_DATA(double, splashRadius, 10)

    STATE(QString, display)

public:
    // The screen width at which a radius is in units.
    static constexpr double REFERENCE_WIDTH = 480;

private:
    void OnFrame() override;
};
