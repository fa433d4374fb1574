#pragma once

#include "workshop/tutorial/UITutorialSteps.h"

// Leads a new player through the steps that are its children. The step reached is in SavedState.
class UITutorial : public Component, public Single<UITutorial> {
    Q_OBJECT
    QML_ELEMENT

    // Meanwhile the screen hides what a new player has no use for yet.
    STATE(bool, isRunning)

public:
    static bool IsFinished();

    // Shows the saved step afresh, since the shops' buttons or the save may have been replaced.
    void CheckTutorialStart();
    void IncreaseTutorialStep();

private:
    void OnCreate() override;

    QList<UITutorialStep*> tutorialSteps;
};
