#pragma once

#include "workshop/displays/UICurrencyAmountDisplay.h"
#include "workshop/displays/UICurrencyProductionDisplay.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/screen/MainUI.h"

// The economy on its own: starts cash and binds the top bar and the tap button to it.
class FirstWindow : public Component {
    Q_OBJECT
    QML_ELEMENT

    void OnCreate() override
    {
        Currency& cash = CurrencyController::Instance()->Cash();
        cash.ResetToDefault();
        cash.BaseProduction = 1;
        MainUI::Instance()->topBarUiCurrencyDisplay->SetCurrency(cash);
        Scene::Find<UICurrencyProductionDisplay>()->SetCurrency(cash);
        CurrencyController::GetCurrencyGenerator()->SetCurrency(cash);
    }
};
