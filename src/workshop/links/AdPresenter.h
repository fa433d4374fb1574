#pragma once

#include <functional>

// Shows rewarded advertisements.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    // The callback runs in a later frame, and only if the advertisement was watched to its end.
    virtual void ShowVideoAd(std::function<void()> /*onReward*/) {}
};
