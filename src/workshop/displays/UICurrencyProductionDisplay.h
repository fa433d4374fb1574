#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Component.h"

// Shows what a currency produces per second, refreshed at intervals.
class UICurrencyProductionDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

    // Seconds between refreshes.
    SCENE_DATA(float, _updateRate, 1)

    STATE(QString, _productionText)

public:
    void SetCurrency(const Currency& currency) { _currency = &currency; }

private:
    void OnFrame() override;

    const Currency* _currency = nullptr;
    float _updateTimer = 0;
    Memo<BigNumber> shownProduction;
};
