#pragma once

#include "engine/time/Time.h"

#include <QAnimationDriver>
#include <QVariantAnimation>

// Moves QML's animations and timers by game time, so that they pause, speed up and replay with the frames.
class AnimationClock : public QAnimationDriver {
public:
    AnimationClock()
    {
        install();
        // Qt falls back on the wall clock whenever no animation runs.
        keepAwake.setStartValue(0);
        keepAwake.setEndValue(1);
        keepAwake.setLoopCount(-1);
        keepAwake.start();
    }

    void Advance(TimeSpan span)
    {
        total += span;
        advance();
    }

    qint64 elapsed() const override { return std::chrono::floor<std::chrono::milliseconds>(total).count(); }

private:
    TimeSpan total{};
    QVariantAnimation keepAwake;
};
