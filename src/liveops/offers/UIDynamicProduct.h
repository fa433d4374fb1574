#pragma once

#include "engine/scene/Component.h"

// One of the things that an offer may hold.
class UIDynamicProduct : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, Shown)
    STATE(QString, ValueText)
};
