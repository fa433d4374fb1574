#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Component.h"

// Shows in the top bar that boosts are running on the shown currency.
class UITopBarBoostIndicator : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isBoosted)
    STATE(QString, boostMultiplier)
    STATE(double, progressValue)
    STATE(double, progressMaxValue)

public:
    void Init(const Currency& shownCurrency) { currency = &shownCurrency; }

    void UpdateLastEndingBoost(double value, double maxValue);
    // The sum of the running multipliers, whereas production takes their product.
    Decimal CalculateBoostMultiplier() const;

private:
    void OnFrame() override;

    const Currency* currency = nullptr;
    Memo<Decimal> shownMultiplier;
};
