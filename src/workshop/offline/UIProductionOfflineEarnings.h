#pragma once

#include "workshop/animations/CurrencyFlowAnimation.h"
#include "workshop/offline/UIOfflineEarnings.h"

// The workshop's offline earnings: cash, and the currency of a running event.
class UIProductionOfflineEarnings : public UIOfflineEarnings {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(CurrencyFlowAnimation*, moneyEarnAnimation)

public:
    void OnCloseClicked() override;

private:
    void OnCreate() override;
    void OnAdWatched() override;
    void OnOfflineBoostBuy() override;

    // Before the payment, while the amounts are still there.
    void PlayAnimation();
};
