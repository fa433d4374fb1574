#pragma once

#include "engine/scene/Scene.h"

// Counts the first campaign's levels as won.
class SkipFirstCampaign : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int LEVELS = 50;

    Q_INVOKABLE static void Skip();
};
