#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Component.h"

// Shows the share of a currency's production that goes on while the player is away.
class UIMaxCurrencyOfflineProduction : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, offlineProductionIcon)
    STATE(QString, offlineProductionText)

public:
    void SetCurrency(const Currency& currency)
    {
        offlineProductionIcon = currency.OfflineProductionIcon();
        offlineProductionText = (currency.OfflineProductionModifier * 100).Truncate().ToString() + "%";
    }
};
