#pragma once

#include "engine/scene/Component.h"
#include "services/ads/RewardedAdService.h"

// The client of the advertisement service: keeps one advertisement loaded, shows it on request and reports
// what each view earned.
class MaxAdsManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowAd();
    void RequestVideo();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void HandleInitialized(const std::string& country);
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdFailedToDisplayEvent();
    void HandleUserEarnedReward(const RewardedAdService::Reward& reward);
    void HandleRewardedAdClosed();

    void Fail(const std::string& error);
    void TaichiLog(double revenue) const;
    static void AdImpressionRevenueLog(const RewardedAdService::Reward& reward);

    RewardedAdService* service = nullptr;
    std::string countryCode;
    int displayFailures = 0;
    bool adIsLoading = false;
    bool showRequested = false;
};
