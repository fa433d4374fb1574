#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Component.h"

// One way to get a time warp. It works out its earnings each time it is shown, and pays what it shows.
class TimeWarpOffer : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is the base of the panels and the buy buttons.")

    // Seconds of production.
    SCENE_DATA(int, duration)

    STATE(QString, currencyIcon)
    STATE(QString, warpIcon)
    STATE(QString, earningsText)
    // The duration in hours and minutes.
    STATE(QString, spanText)

public:
    void Init(Currency& offeredCurrency);
    void UpdateEarnings();

protected:
    void RequireCurrency() const { RequireInitialized(currency); }
    void OpenReceiveWindow();

private:
    void OnEnable() override { UpdateEarnings(); }

    Currency* currency = nullptr;
    BigNumber earnings;
};
