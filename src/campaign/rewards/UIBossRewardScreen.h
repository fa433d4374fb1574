#pragma once

#include "core/currency/Currency.h"
#include "workshop/ads/UIWatchAdButton.h"

// Pays the reward of a boss's first defeat, twice for an advertisement. Until it closes, the reward is
// pending, so that the save keeps it.
class UIBossRewardScreen : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIWatchAdButton*, watchAdButton)

    STATE(bool, isOpen)
    STATE(QString, bossNameText)
    STATE(QString, rewardText)

public:
    void Init(Currency& coins) { currency = &coins; }
    void Open(std::string_view bossName, const BigNumber& bossReward);
    Q_INVOKABLE void Close();

private:
    void OnCreate() override { Listen(watchAdButton->OnAdWatched, &UIBossRewardScreen::OnAdWatched); }
    void OnAdWatched();

    Currency* currency = nullptr;
    BigNumber reward;
};
