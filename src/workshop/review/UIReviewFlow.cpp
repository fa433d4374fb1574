/*
 * Moves the review dialogue from step to step, with ShowStep keeping the saved step and the shown
 * one equal.
 */
#include "workshop/review/UIReviewFlow.h"

#include "workshop/links/StoreReviewLink.h"
#include "workshop/links/SupportMailLink.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"
#include "workshop/screen/MainUI.h"

void UIReviewFlow::OnCreate()
{
    Listen(SaveData::Instance()->OnLoaded, &UIReviewFlow::Init);
    Listen(MainUI::Instance()->OnReviewStepDue, &UIReviewFlow::ShowNextFlowStep);
}

void UIReviewFlow::Init()
{
    shownStep = SavedState::Instance()->reviewFlowStep;
}

void UIReviewFlow::ShowNextFlowStep()
{
    const int step = SavedState::Instance()->reviewFlowStep;
    // With a flowStepCount of 3, a saved 1 leads to 2 and a saved 3 to 4, where further calls
    // stay.
    ShowStep(step > flowStepCount ? step : step + 1);
}

void UIReviewFlow::CloseReviewFlow()
{
    ShowStep(flowStepCount);
    SaveData::Instance()->Save();
}

void UIReviewFlow::LaunchReview()
{
    // The dialogue is closed only when the link calls back, whereas SendMail closes it at once.
    Scene::Use<StoreReviewLink>().LaunchReview(Callback(&UIReviewFlow::CloseReviewFlow));
}

void UIReviewFlow::SendMail()
{
    Scene::Use<SupportMailLink>().SendMail();
    CloseReviewFlow();
}

void UIReviewFlow::ShowStep(int step)
{
    SavedState::Instance()->reviewFlowStep = step;
    shownStep = step;
}
