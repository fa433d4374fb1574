#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Scene.h"

// Where every time warp ends, in the workshop, the campaign or an event: it shows the earnings, and credits
// them when it closes. Until then they are the currency's pending amount, which the save keeps.
class UITimeWarpReceiveWindow : public Component, public Single<UITimeWarpReceiveWindow> {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isOpen)
    STATE(QString, earningsText)
    STATE(QString, timeWarpText)
    STATE(QString, currencyIcon)

public:
    void Open(Currency& earnedCurrency, const BigNumber& earned, int seconds);
    // For a prize of so many seconds of the present production.
    void Open(Currency& earnedCurrency, int seconds);
    Q_INVOKABLE void Close();

    const BigNumber& Earnings() const { return earnings; }

private:
    // Adds what waits to its currency, with the flight to its counter.
    void Credit();

    Currency* currency = nullptr;
    BigNumber earnings;
};
