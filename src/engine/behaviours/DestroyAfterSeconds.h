#pragma once

#include "engine/scene/Scene.h"

// The root of a one-shot effect: removes itself a while after it was made, whether it is still shown or not.
class DestroyAfterSeconds : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(float, seconds)

protected:
    void OnCreate() override;
};
