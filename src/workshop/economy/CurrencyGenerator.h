/*
 * Ties a button to one currency at a time, which SetCurrency exchanges; the click handler and the
 * frame update both work on that currency.
 */
#pragma once

#include "core/currency/Currency.h"
#include "engine/controls/Clickable.h"
#include "engine/scene/Component.h"

// The tap button: every tap adds the currency's tap amount.
class CurrencyGenerator : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(Clickable*, _generateButton)
    SCENE_DATA(QQuickItem*, animationStartPosition)

    STATE(QString, icon)
    STATE(QString, amountText)

public:
    void SetCurrency(Currency& currency);
    void OnGenerateButtonClick();

private:
    void OnCreate() override;
    void OnFrame() override;

    // Not owned, and null until SetCurrency.
    Currency* _currency = nullptr;
    Memo<BigNumber> shownAmount;
};
