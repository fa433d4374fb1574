#pragma once

#include "engine/scene/Scene.h"

// Asks once in a player's life for a review, or else for feedback. The step reached is in SavedState.
class UIReviewFlow : public Component, public Single<UIReviewFlow> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(int, flowStepCount)
    SCENE_DATA(int, rateUsFlowIndex)
    SCENE_DATA(int, leaveReviewFlowIndex)

    // A number that no step has shows none.
    STATE(int, shownStep, -1)

public:
    // Resumes a dialogue that was left open.
    void Init();
    void CloseCurrentFlowStep() { shownStep = -1; }
    Q_INVOKABLE void ShowNextFlowStep();
    Q_INVOKABLE void ShowRateUsFlowStep() { ShowStep(rateUsFlowIndex); }
    Q_INVOKABLE void ShowLeaveReviewFlowStep() { ShowStep(leaveReviewFlowIndex); }
    // For good.
    Q_INVOKABLE void CloseReviewFlow();

    // The two ways in which the dialogue ends well.
    Q_INVOKABLE void LaunchReview();
    Q_INVOKABLE void SendMail();

private:
    void OnCreate() override;

    void ShowStep(int step);
};
