#pragma once

#include "vehicles/design/GameDesign.h"
#include "workshop/ads/UIWatchAdButton.h"
#include "workshop/animations/TextAnimationContainer.h"

// The garage's tab that sells the damage of a tap, row by row. A row without a cost takes an advertisement.
class UITapUpgrade : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIWatchAdButton*, tapToAttackWatchAdButton)
    SCENE_DATA(TextAnimationContainer*, tapToAttackUpgradeAnimation)

    STATE(QString, tapToAttackDamageText)
    STATE(QString, tapToAttackUpgradeCostText)
    STATE(bool, isForCoins)
    STATE(bool, isForAd)
    STATE(bool, isAffordable)

public:
    Q_INVOKABLE void OnTapToAttackBuyClick();

private:
    using Row = GameDesign::TapAttackLevel;

    static const Row& CurrentRow();
    // Null at the end of the table.
    static const Row* NextRow();

    void OnCreate() override;
    void OnEnable() override { UpdateTapToAttackStats(); }
    void OnFrame() override;

    void OnTapToAttackAdWatched();
    void Upgrade(const Row& next);
    void UpdateTapToAttackStats();
};
