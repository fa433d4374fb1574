/*
 * Clamps the value and writes it with at most two decimals: 3.14159 becomes "3.14" and 2.5 stays
 * "2.5".
 */
#pragma once

#include "engine/scene/Component.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

// A bar with its value written on it.
class ProgressDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(float, maxValue, 1)
    STATE(float, value)
    STATE(QString, progressText, "0")

public:
    void SetValue(float newValue)
    {
        // A negative maxValue counts as 0, since std::clamp needs ordered bounds.
        value = std::clamp(newValue, 0.0f, std::max(0.0f, *maxValue));
        progressText =
            QString::number(std::round(double{value} * 100) / 100, 'f', QLocale::FloatingPointShortest);
    }
};
