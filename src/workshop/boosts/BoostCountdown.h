#pragma once

#include "core/boosts/Boost.h"
#include "engine/scene/Property.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

// How much is left of a running boost, as a text and as a share of its whole length.
class BoostCountdown : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    STATE(bool, isRunning)
    STATE(QString, timeLeftText)
    // In seconds.
    STATE(double, value)
    STATE(double, maxValue)

public:
    void Update(const std::optional<Boost>& boost, DateTime now);
};
