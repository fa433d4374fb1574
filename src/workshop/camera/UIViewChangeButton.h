#pragma once

#include "engine/scene/Scene.h"

// Brings the camera home or, when it is there already, switches the glide to bought parts on and off.
class UIViewChangeButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isZoomEnabled, true)

public:
    Q_INVOKABLE void OnClick();
};
