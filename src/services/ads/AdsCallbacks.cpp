/*
 * Stands between the game and the ad client. ShowVideoAd blocks input, keeps the reward callback
 * and raises the request; the client's answers just set flags, which OnFrame turns into the reward
 * and the unblocking. A failure unblocks through its popup.
 */
#include "services/ads/AdsCallbacks.h"

#include "core/analytics/AnalyticsEvents.h"
#include "engine/Engine.h"
#include "engine/popup/UIPopup.h"
#include "engine/sound/AudioManager.h"

void AdsCallbacks::ShowVideoAd(std::function<void()> onReward)
{
    SetBlocked(true);
    onRewardCallback = std::move(onReward);
    OnVideoAdRequested.Raise();
}

void AdsCallbacks::OnAdReward()
{
    shouldInvokeRewardCallback = true;
}

void AdsCallbacks::OnAdClosed()
{
    removeInputBlocked = true;
    AnalyticsEvents::ad_closed.Raise();
}

void AdsCallbacks::OnAdFailed(const std::string& error)
{
    // Nobody waits for an advertisement that was being loaded in advance.
    if (!isInputBlocked)
        return;
    AnalyticsEvents::ad_failed.Raise(error);
    // Input stays blocked until the popup runs this callback; the next OnFrame then lifts the
    // block.
    UIPopup::Instance()->Show("No ads to show currently. Check you internet connection or try again later.",
                              Callback([this] { removeInputBlocked = true; }));
}

void AdsCallbacks::OnFrame()
{
    const bool isRewarded = std::exchange(shouldInvokeRewardCallback, false);
    // The exchange stands first so that it runs even when a reward has come. Behind isRewarded it
    // could be skipped, and the flag would survive into a later frame.
    if (!std::exchange(removeInputBlocked, false) && !isRewarded)
        return;
    if (isRewarded && onRewardCallback) {
        // The player watched it for this, so a window that shows the reward comes at once, as after a tap.
        const WindowQueue::InputScope playersOwn(Engine::Get().windows);
        // The callback is taken out of its field before it runs, so one request cannot pay twice.
        Log::Attempt(std::exchange(onRewardCallback, {}));
    }
    SetBlocked(false);
}

void AdsCallbacks::SetBlocked(bool blocked)
{
    isInputBlocked = blocked;
    if (appPause)
        appPause->SetComponentEnabled(!blocked);
    SetAudioSuspended(blocked);
}

void AdsCallbacks::SetAudioSuspended(bool suspended)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetAudioSuspended(suspended);
}
