#pragma once

#include "engine/scene/Scene.h"
#include "workshop/timewarp/UIBuyTimeWarpButton.h"
#include "workshop/timewarp/UITimeWarpFreeWindow.h"
#include "workshop/timewarp/UITimeWarpPaidWindow.h"

// The workshop's time warps for the shown currency: a free one every two days, one for an advertisement, with
// a ban for too many in a row, and those for crystals.
class UITimeWarp : public Component, public Single<UITimeWarp> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UITimeWarpFreeWindow*, freeTimeWarpWindow)
    SCENE_DATA(UITimeWarpPaidWindow*, paidTimeWarpWindow)

    STATE(bool, isOpen)
    STATE(bool, isBanned)
    STATE(bool, isGiveawayShown)
    STATE(QString, openWindowButtonIcon)
    STATE(QString, banRemainingDuration)

public:
    static constexpr TimeSpan FREE_WARP_GIVEAWAY_TIME = 48h;

    void Init(Currency& shownCurrency);

    Q_INVOKABLE void OpenTimeWarpWindow();
    Q_INVOKABLE void CloseTimeWarpWindow() { isOpen = false; }

    static bool IsFreeWarpAvailable();
    // Also shows the ban, or hides it.
    bool CheckIsBanned();
    static void RemoveBan();

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnFreeWarpUse(int seconds);
    void ReportUse(int seconds);

    Currency* currency = nullptr;
    Memo<std::chrono::minutes> shownBanTime;
};
