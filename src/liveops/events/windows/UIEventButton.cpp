#include "liveops/events/windows/UIEventButton.h"

void UIEventButton::Init(EventData* data)
{
    EventWindow::Init(data);
    eventButtonIcon = data->Graphics.EventButton;
}

void UIEventButton::OnFrame()
{
    // Decided anew each frame, since a save from the cloud can bring back an event that was finished here.
    isShown = eventData && IsPlayerReady() && eventData->IsInProgress(Now());
    if (isShown)
        UpdateTimeLeft();
}
