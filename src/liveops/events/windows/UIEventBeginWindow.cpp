/*
 * Checks each frame whether the introduction is due, and starts the event when the player leaves
 * it. Close does the starting: it marks the event, sets its currency producing and saves.
 */
#include "liveops/events/windows/UIEventBeginWindow.h"

#include "liveops/events/EventManager.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SaveData.h"

void UIEventBeginWindow::Init(EventData* data)
{
    EventWindow::Init(data);
    coverArtImage = data->Graphics.IntroLogo;
    messageTitle = data->IntroDescriptionTitle;
    messageBody = data->IntroDescription;
    tokenInfo->Init(data->TokenId);
    CheckEventStart();
}

void UIEventBeginWindow::CheckEventStart()
{
    // OnFrame may run before Init, so eventData is tested first.
    isOpen = eventData && !eventData->IsStarted && !eventData->IsFinished && Now() >= eventData->StartTime &&
             IsPlayerReady();
    if (isOpen)
        UpdateTimeLeft();
}

void UIEventBeginWindow::OnStartEventButtonClick()
{
    Close();
    eventProgressWindow->Open();
}

void UIEventBeginWindow::Close()
{
    // Without this mark the next CheckEventStart would open the window again.
    eventData->IsStarted = true;
    CurrencyController::Instance()->currencyProducer->ProduceCurrency(
        EventManager::Instance()->EventCurrency());
    isOpen = false;
    SaveData::Instance()->Save();
}
