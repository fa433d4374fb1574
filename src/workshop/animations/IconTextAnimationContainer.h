#pragma once

#include "workshop/animations/TextAnimationContainer.h"

// A floating text behind an icon.
class IconTextAnimationContainer : public TextAnimationContainer {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, icon)
    // From -1 to 1: the side to which it drifts.
    STATE(double, lane)
};
