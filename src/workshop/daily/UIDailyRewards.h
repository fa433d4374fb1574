#pragma once

#include "engine/scene/Scene.h"
#include "workshop/daily/UIDailyReward.h"

// A series of prizes, one a day, that starts again after a longer absence. The prizes are the UIDailyReward
// items of its view, in their order.
class UIDailyRewards : public Component, public Single<UIDailyRewards> {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isOpen)
    STATE(bool, isButtonShown)
    // The list shows its first eight prizes, or else its last ones.
    STATE(bool, isScrolledToEnd)

public:
    // Both count from the last claim, and must be exceeded.
    static constexpr TimeSpan DAILY_REWARD_GIVEAWAY_TIME = 24h;
    static constexpr TimeSpan DAILY_REWARD_RESET_TIME = 48h;

    // Opens the window at start-up when a prize is due.
    void Init();

    // The first call of a new game starts the first day. A call after too long an absence resets the series.
    static bool IsGiveawayTime();

    Q_INVOKABLE void OpenDailyRewardWindow();
    Q_INVOKABLE void CloseDailyRewardWindow();

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnClaimButtonClick();

    QList<UIDailyReward*> dailyRewards;
};
