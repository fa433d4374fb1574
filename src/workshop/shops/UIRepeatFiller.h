#pragma once

#include "engine/scene/Component.h"

// A row of MaxValue segments, of which the first Value are filled.
class UIRepeatFiller : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(int, MaxValue)
    STATE(int, Value)
};
