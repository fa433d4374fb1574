#pragma once

#include "workshop/blitz/UIBlitzResultWindow.h"

// One attempt at the blitz, which begins when this is shown: the countdown, the tapping and the verdict.
class UIBlitzTapWindow : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIBlitzResultWindow*, blitzWinWindow)
    SCENE_DATA(QQuickItem*, blitzLoseWindow)

    STATE(bool, isTapping)
    STATE(int, taps)
    STATE(int, maxTaps)
    // Where the boost's icon stands along the bar, from 0 to 1.
    STATE(double, doubleBoostPosition)
    STATE(QString, countdownText)
    STATE(QString, timeLeftText)
    STATE(QString, previousAttemptText)

public:
    Q_INVOKABLE void OnButtonTap() { taps = taps + 1; }

private:
    void OnEnable() override;

    Routine Countdown();
    Routine TappingRoutine();
    void ShowResult();
};
