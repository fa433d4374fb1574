#include "liveops/events/windows/UIEventButton.h"

void UIEventButton::Init(EventData* data)
{
    EventWindow::Init(data);
    eventButtonIcon = data->Graphics.EventButton;
}

void UIEventButton::OnFrame()
{
    const bool isDue = eventData && IsPlayerReady();
    isShown = isDue && eventData->IsInProgress(Now());
    if (isShown)
        UpdateTimeLeft();
    else if (isDue)
        Deinit();
}
