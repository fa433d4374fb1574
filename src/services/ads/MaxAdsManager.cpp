/*
 * Drives the ad service and passes its outcomes to AdsCallbacks. After initialization it loads one
 * ad in advance; ShowAd shows it, or leaves showRequested set so that the ad is shown as soon as
 * it has loaded. Closing an ad starts the next load. Each reward also adds to a stored revenue
 * total, reported when it reaches the country's threshold.
 */
#include "services/ads/MaxAdsManager.h"

#include "core/analytics/AnalyticsEvents.h"
#include "engine/Engine.h"
#include "services/ads/AdsCallbacks.h"
#include "services/ads/TaichiCountries.h"

namespace {

// The revenue since it was last reported.
constexpr std::string_view REVENUE_KEY = "TaichiTroasCache";
// The first two display failures load another ad; the third gives up.
constexpr int MAX_DISPLAY_FAILURES = 3;

} // namespace

void MaxAdsManager::OnCreate()
{
    service = Scene::Find<RewardedAdService>();
    Listen(AdsCallbacks::Instance()->OnVideoAdRequested, &MaxAdsManager::ShowAd);
}

void MaxAdsManager::OnFirstFrame()
{
    // Listening comes before Initialize, since a service may answer inside that call, as AdCard
    // does.
    ListenOnce(service->OnInitialized, &MaxAdsManager::HandleInitialized);
    service->Initialize();
}

void MaxAdsManager::ShowAd()
{
    // A repeated request is dropped while one is still open; closing or failing ends it.
    if (std::exchange(showRequested, true))
        return;
    displayFailures = 0;
    if (service->IsReady())
        service->Show();
    else if (!adIsLoading)
        RequestVideo();
}

void MaxAdsManager::RequestVideo()
{
    adIsLoading = true;
    service->Load();
}

void MaxAdsManager::HandleInitialized(const std::string& country)
{
    // These listeners must be in place before RequestVideo, or the first answer could be missed.
    Listen(service->OnLoaded, &MaxAdsManager::HandleRewardedAdLoaded);
    Listen(service->OnLoadFailed, &MaxAdsManager::HandleRewardedAdFailedToLoad);
    Listen(service->OnDisplayFailed, &MaxAdsManager::HandleRewardedAdFailedToDisplayEvent);
    Listen(service->OnRewardReceived, &MaxAdsManager::HandleUserEarnedReward);
    Listen(service->OnHidden, &MaxAdsManager::HandleRewardedAdClosed);
    RequestVideo();
    countryCode = country;
}

void MaxAdsManager::HandleRewardedAdLoaded()
{
    adIsLoading = false;
    Log::Info("Reward video loaded.");
    if (showRequested)
        service->Show();
}

void MaxAdsManager::HandleRewardedAdFailedToLoad(const std::string& message)
{
    adIsLoading = false;
    // Also reached when an advance load fails; AdsCallbacks ignores that unless input is blocked.
    // The next ShowAd then loads again.
    Fail("Failed to load video ad. Error: " + message);
}

void MaxAdsManager::HandleRewardedAdFailedToDisplayEvent()
{
    // showRequested stays set, so the replacement is shown as soon as it loads.
    if (++displayFailures < MAX_DISPLAY_FAILURES)
        RequestVideo();
    else
        Fail("Failed to display video ad.");
}

void MaxAdsManager::HandleUserEarnedReward(const RewardedAdService::Reward& reward)
{
    Log::Info("Reward earned.");
    AdsCallbacks::Instance()->OnAdReward();
    TaichiLog(reward.revenue);
    AdImpressionRevenueLog(reward);
}

void MaxAdsManager::HandleRewardedAdClosed()
{
    // Cleared before the new load, so that the next ad waits for a request instead of showing
    // itself.
    showRequested = false;
    AdsCallbacks::Instance()->OnAdClosed();
    RequestVideo();
}

void MaxAdsManager::Fail(const std::string& error)
{
    showRequested = false;
    Log::Error(error);
    AdsCallbacks::Instance()->OnAdFailed(error);
}

void MaxAdsManager::TaichiLog(double revenue) const
{
    SettingsStore& store = Engine::Get().store;
    const float threshold = TaichiCountries::GetThreshold(countryCode);
    const auto total = static_cast<float>(store.GetFloat(REVENUE_KEY) + revenue);
    // With a threshold of 0.09, a stored 0.05 plus 0.03 gives 0.08, which is only kept. A further
    // 0.02 makes 0.10, which is reported whole, and the total restarts at 0.
    const bool isDue = total >= threshold;
    if (isDue)
        AnalyticsEvents::total_Ads_Revenue_X.Raise(total, "USD",
                                                   threshold > TaichiCountries::TIER_2_THRESHOLD ? 1 : 2);
    store.SetFloat(REVENUE_KEY, isDue ? 0 : total);
}

void MaxAdsManager::AdImpressionRevenueLog(const RewardedAdService::Reward& reward)
{
    AnalyticsEvents::ad_Impression_Revenue.Raise(reward.revenue, "USD", "REWARDED", reward.networkName);
}
