/*
 * Plays the part of an ad network: Load answers a frame later, Show starts a countdown, and its
 * end raises the reward and then closes the card.
 */
#include "services/ads/AdCard.h"

#include "engine/Engine.h"

#include <QLocale>

void AdCard::Initialize()
{
    OnInitialized.Raise(QLocale::territoryToCode(QLocale::system().territory()).toStdString());
}

void AdCard::Load()
{
    StartRoutine(LoadRoutine());
}

Routine AdCard::LoadRoutine()
{
    // Puts the answer off until Load has returned to its caller.
    co_await NextFrame();
    // Set before OnLoaded is raised, because a listener may call Show at once, and Show clears it.
    isLoaded = Engine::Get().settings.Get("ads") != "fail";
    if (isLoaded)
        OnLoaded.Raise();
    else
        OnLoadFailed.Raise("No advertisement is available.");
}

void AdCard::Show()
{
    isLoaded = false;
    timesShown = timesShown + 1;
    secondsLeft = duration;
    isShown = true;
}

void AdCard::OnFrame()
{
    if (!isShown)
        return;
    secondsLeft = std::max(0.0f, secondsLeft - Engine::Get().clock.UnscaledFrameTime());
    if (secondsLeft > 0)
        return;
    // The reward goes out before OnHidden. Calling Close early raises OnHidden alone.
    OnRewardReceived.Raise({.revenue = 0, .networkName = "Marrowfield"});
    Close();
}

void AdCard::Close()
{
    isShown = false;
    OnHidden.Raise();
}
