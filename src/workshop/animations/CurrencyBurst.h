#pragma once

#include "workshop/animations/OneShotEffect.h"

// A handful of icons that scatter and then fly to a counter.
class CurrencyBurst : public OneShotEffect {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, icon)
    // In the burst's own coordinates.
    STATE(QPointF, destination)
};
