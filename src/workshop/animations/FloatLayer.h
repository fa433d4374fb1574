#pragma once

#include "engine/scene/Component.h"

// Where a screen's floating texts and flying icons are drawn: below its windows, and only while the screen is
// shown. Place one in each screen, under its windows.
class FloatLayer : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnCreate() override;
};
