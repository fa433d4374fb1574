/*
 * Gathers the owed prizes of all steps into one, shows it, and raises OnPrizesCollected when it
 * has been collected or when there was nothing to show.
 */
#include "liveops/events/windows/UIEventFinishedWindow.h"

#include "liveops/events/vehicles/EventVehicleModelsManager.h"

void UIEventFinishedWindow::Open(EventData& data)
{
    eventData = &data;
    titleText = data.Title;
    coverImage = data.Graphics.IntroLogo;
    headerImage = data.Graphics.HeaderOverlay;

    // Gathered in a member, since the display needs the prize to outlive it.
    owed = {};
    for (const EventProgress& step : data.ProgressSteps)
        if (EventVehicleModelsManager::Instance()->IsPrizeOwed(step))
            owed.Add(step.Prize);
    prizes->GeneratePrizes(owed);
    if (prizes->HaveGeneratedPrizes())
        isOpen = true;
    else
        OnPrizeCollected();
}

// It lets go of the pictures, whose files may be deleted next.
void UIEventFinishedWindow::Close()
{
    isOpen = false;
    coverImage = "";
    headerImage = "";
    owed = {};
    prizes->GeneratePrizes(owed);
}

void UIEventFinishedWindow::OnPrizeCollected()
{
    // Close leaves eventData set, so the event can still be passed to the listeners.
    Close();
    OnPrizesCollected.Raise(eventData);
}
