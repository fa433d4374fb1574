#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Component.h"
#include "workshop/boosts/BoostCountdown.h"

// One kind of boost: how many are held, how long it still runs, and the button that uses or buys one.
class UIBoostButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(BoostCountdown* countdown READ Countdown CONSTANT FINAL)

    // Where a boost that was given away flies to.
    SCENE_DATA(QQuickItem*, iconItem)

    STATE(QString, boostIcon)
    STATE(QString, multiplierText)
    STATE(QString, durationText)
    STATE(int, cost)
    STATE(int, count)
    // A x2 boost is grey while none is held or running.
    STATE(bool, isLit)

public:
    void Init(Currency& boostedCurrency, InventoryBoost& kind);

    Q_INVOKABLE void OnUseButtonClick();
    Q_INVOKABLE void OnBuyButtonClick();

    BoostCountdown* Countdown() { return &countdown; }

private:
    void OnEnable() override { UpdateVisuals(); }
    void OnFrame() override { UpdateVisuals(); }

    void UpdateVisuals();

    Currency* currency = nullptr;
    InventoryBoost* boost = nullptr;
    BoostCountdown countdown;
};
