#pragma once

#include "engine/scene/Scene.h"
#include "workshop/links/AdPresenter.h"

// Holds the game still while an advertisement runs, and hands its reward to the next frame.
class AdsCallbacks : public Component, public AdPresenter, public Single<AdsCallbacks> {
    Q_OBJECT
    QML_ELEMENT

    // Switched off meanwhile, so that watching never counts as time away.
    SCENE_DATA(Component*, appPause)

    STATE(bool, isInputBlocked)

public:
    void ShowVideoAd(std::function<void()> onReward) override;

    void OnAdReward();
    void OnAdClosed();
    void OnAdFailed(const std::string& error);

    GenericGameEvent<> OnVideoAdRequested;

private:
    void OnFrame() override;

    void SetBlocked(bool blocked);
    static void SetAudioSuspended(bool suspended);

    std::function<void()> onRewardCallback;
    bool shouldInvokeRewardCallback = false;
    bool removeInputBlocked = false;
};
