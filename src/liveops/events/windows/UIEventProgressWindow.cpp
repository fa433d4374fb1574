/*
 * Shows the event's steps as rows and keeps the time left up to date while open. Init only marks
 * the rows as waiting, unless the window is already open; otherwise the first Open makes them. A
 * row reports back in two ways: opening its vehicle closes this window, and a claimed prize is
 * passed on with the event.
 */
#include "liveops/events/windows/UIEventProgressWindow.h"

#include "liveops/events/EventManager.h"
#include "liveops/events/vehicles/EventVehicleModelsManager.h"
#include "liveops/events/windows/UIProgressStep.h"

void UIEventProgressWindow::Init(EventData* data)
{
    EventWindow::Init(data);
    descriptionText = data->ProgressDescription;
    areStepsWaiting = true;
    if (isOpen)
        MakeSteps();
}

void UIEventProgressWindow::Open()
{
    RequireInitialized(eventData != nullptr);
    MakeSteps();
    isOpen = true;
    // Comes after isOpen is set, as OnFrame returns at once while the window is closed.
    OnFrame();
}

// Most visits never open the window, so the steps' rows wait for its first opening.
void UIEventProgressWindow::MakeSteps()
{
    // Reads the flag and clears it in one step, so opening the window again adds no second set of
    // rows.
    if (!std::exchange(areStepsWaiting, false))
        return;
    for (EventProgress& step : eventData->ProgressSteps) {
        auto& row = Scene::Instantiate<UIProgressStep>(progressStepPrefab, progressStepsRoot);
        row.Init(EventManager::Instance()->EventCurrency(), step, *eventData);
        Listen(row.OnOpen, &UIEventProgressWindow::Close);
        Listen(row.OnPrizeCollect, &UIEventProgressWindow::OnStepPrizeCollected);
    }
}

void UIEventProgressWindow::OnFrame()
{
    if (!isOpen)
        return;
    UpdateTimeLeft();
    areAllPrizesCollected = eventData->AreAllPrizesCollected();
}

void UIEventProgressWindow::OnStepPrizeCollected()
{
    // The hint appears if, say, the second step's prize is claimed while the first one's is still
    // owed. The test for an empty list protects front().
    isCollectRewardsTooltipShown =
        !eventData->ProgressSteps.empty() &&
        EventVehicleModelsManager::Instance()->IsPrizeOwed(eventData->ProgressSteps.front());
    OnPrizeCollect.Raise(eventData);
}
