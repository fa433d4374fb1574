/*
 * Passes one currency to three displays from the scene, so that its earnings appear together with
 * the limits on time and production.
 */
#pragma once

#include "workshop/displays/UICurrencyDisplay.h"
#include "workshop/offline/UIMaxCurrencyOfflineProduction.h"
#include "workshop/offline/UIMaxCurrencyOfflineTime.h"

// What one currency earned while away, and within which limits.
class OfflineEarningsRow : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UICurrencyDisplay*, earningsDisplay)
    SCENE_DATA(UIMaxCurrencyOfflineTime*, maxTimeDisplay)
    SCENE_DATA(UIMaxCurrencyOfflineProduction*, maxProductionDisplay)

public:
    // The scene must have set all three displays before this call, since none is checked for null.
    void SetCurrency(const Currency& currency)
    {
        earningsDisplay->SetCurrency(currency);
        earningsDisplay->SetDisplayedAmount(currency.OfflineAmount);
        maxTimeDisplay->SetCurrency(currency);
        maxProductionDisplay->SetCurrency(currency);
    }
};
