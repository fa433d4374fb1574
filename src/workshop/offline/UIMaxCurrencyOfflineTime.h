#pragma once

#include "core/currency/Currency.h"
#include "core/numbers/MathUtils.h"
#include "engine/scene/Component.h"

// Shows the most of one absence that earns a currency.
class UIMaxCurrencyOfflineTime : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, offlineTimeIcon)
    STATE(QString, offlineTimeText)

public:
    void SetCurrency(const Currency& currency)
    {
        offlineTimeIcon = currency.OfflineTimeIcon();
        offlineTimeText = MathUtils::FormatTime(currency.OfflineMaxTime);
    }
};
