#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Component.h"

#include <vector>

// Credits idle production at intervals.
class CurrencyProducer : public Component {
    Q_OBJECT
    QML_ELEMENT

    // Seconds between credits.
    SCENE_DATA(float, _updateRate, 1)

public:
    // A currency that is already produced stays as it is.
    void ProduceCurrency(Currency& currency);
    void StopCurrencyProduction(Currency& currency) { std::erase(currencies, &currency); }

private:
    void OnFrame() override;

    float _updateTimer = 0;
    std::vector<Currency*> currencies;
};
