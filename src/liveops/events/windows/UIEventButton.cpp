#include "liveops/events/windows/UIEventButton.h"

#include "workshop/save/SaveData.h"

void UIEventButton::Init(EventData* data)
{
    EventWindow::Init(data);
    eventButtonIcon = data->Graphics.EventButton;
}

void UIEventButton::OnFrame()
{
    // Decided anew each frame, since a save from the cloud can bring back an event that was finished here.
    // A player who has joined keeps the way in through a prestige, which unbuilds the part that let them in.
    const bool hasJoined = eventData && eventData->IsStarted && SaveData::Instance()->IsLoaded();
    isShown = eventData && (hasJoined || IsPlayerReady()) && eventData->IsInProgress(Now());
    if (isShown)
        UpdateTimeLeft();
}
