#pragma once

#include "engine/scene/Scene.h"

// An emitted effect. Its view calls Finish when it has played.
class OneShotEffect : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Finish() { Scene::Destroy(this); }
};
