#pragma once

#include "engine/scene/Scene.h"

// Every few minutes, a short burst of taps wins a boost of the cash production.
class UIClickerMiniGame : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(int, challengeRewardBoost, 3)
    // Minutes.
    SCENE_DATA(int, boostDuration, 2)
    SCENE_DATA(int, challengeClicks, 30)
    // Seconds: for the tapping, for the offer, and between two challenges.
    SCENE_DATA(int, challengeTime, 5)
    SCENE_DATA(int, challengeSkipTime, 10)
    SCENE_DATA(float, challengeDelay, 300)
    // Whether the window is drawn: while another window is up it waits.
    SCENE_DATA(bool, isInSight, false)

    STATE(bool, isOpen)
    STATE(bool, isResultShown)
    STATE(bool, canSkip)
    STATE(int, clicks)
    STATE(QString, clicksCounter)
    STATE(QString, timerText)

public:
    // The factor that the last success still gives, or 1.
    int ProductionIncrease() const;

    void OpenChallengeWindow();
    Q_INVOKABLE void OnChallengeButtonStartClick();
    Q_INVOKABLE void OnSkipButtonClick();

    std::optional<DateTime> ChallengePassedTime;

private:
    void OnFrame() override;
    void OnDisable() override { Abandon(); }

    Routine MiniGameWaitTimer();
    Routine MiniGameClickTimer();
    Suspension SecondInSight();
    void ShowResult();
    void GrantBoost();
    void Abandon();

    // One of the two timers.
    RoutineId timer{};
    bool challengeStarted = false;
};
