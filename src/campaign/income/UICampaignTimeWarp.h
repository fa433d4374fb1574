#pragma once

#include "workshop/timewarp/UITimeWarpFreeWindow.h"
#include "workshop/timewarp/UITimeWarpPaidWindow.h"

// The time warps for coins: a free one every two days, one for an advertisement, and those for crystals. The
// battle is frozen while the window is open.
class UICampaignTimeWarp : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UITimeWarpFreeWindow*, freeTimeWarpWindow)
    SCENE_DATA(UITimeWarpPaidWindow*, paidTimeWarpWindow)

    STATE(bool, isUnlocked)
    STATE(bool, isOpen)
    STATE(bool, isGiveawayShown)

public:
    // Completed levels.
    static constexpr int TIME_WARP_UNLOCK_LEVEL_INDEX = 4;
    static constexpr TimeSpan FREE_WARP_GIVEAWAY_TIME = 48h;

    void Init();

    Q_INVOKABLE void OpenTimeWarpWindow() { SetOpen(true); }
    Q_INVOKABLE void CloseTimeWarpWindow() { SetOpen(false); }

    static bool IsFreeWarpAvailable();

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;
    void SetOpen(bool open);
};
