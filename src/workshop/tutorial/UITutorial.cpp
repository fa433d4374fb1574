#include "workshop/tutorial/UITutorial.h"

#include "workshop/choice/UIVehicleSelect.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"

#include <algorithm>

bool UITutorial::IsFinished()
{
    return SavedState::Instance()->IsTutorialFinished();
}

void UITutorial::OnCreate()
{
    tutorialSteps = findChildren<UITutorialStep*>();
    for (UITutorialStep* step : std::as_const(tutorialSteps))
        Listen(step->OnContinue, &UITutorial::IncreaseTutorialStep);
    Listen(UIVehicleSelect::Instance()->OnVehicleReady, &UITutorial::CheckTutorialStart);
    Listen(SaveData::Instance()->OnLoaded, &UITutorial::CheckTutorialStart);
}

void UITutorial::CheckTutorialStart()
{
    for (UITutorialStep* step : std::as_const(tutorialSteps))
        step->setVisible(false);
    isRunning = !IsFinished();
    if (!isRunning)
        return;
    int& tutorialStep = SavedState::Instance()->tutorialStep;
    tutorialStep = std::max(tutorialStep, 0);
    tutorialSteps.at(tutorialStep)->setVisible(true);
}

void UITutorial::IncreaseTutorialStep()
{
    if (IsFinished())
        return;
    ++SavedState::Instance()->tutorialStep;
    CheckTutorialStart();
    // The step's purchase is saved at once, and must not be asked for again after a crash.
    SaveData::Instance()->Save();
}
