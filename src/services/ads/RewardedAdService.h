#pragma once

#include "engine/events/GenericGameEvent.h"

#include <string>

// Whoever supplies rewarded advertisements. It answers through its events, on the main thread.
class RewardedAdService {
public:
    struct Reward {
        // In US dollars.
        double revenue = 0;
        std::string networkName;
    };

    virtual ~RewardedAdService() = default;

    virtual void Initialize() = 0;
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;

    // With the player's two-letter country code.
    GenericGameEvent<std::string> OnInitialized;
    GenericGameEvent<> OnLoaded;
    // With the service's message.
    GenericGameEvent<std::string> OnLoadFailed;
    GenericGameEvent<> OnDisplayFailed;
    GenericGameEvent<Reward> OnRewardReceived;
    GenericGameEvent<> OnHidden;
};
