#pragma once

#include "engine/scene/Scene.h"
#include "workshop/displays/UICurrencyDisplay.h"
#include "workshop/displays/UICurrencyProductionDisplay.h"
#include "workshop/offline/UIOfflineEarnings.h"
#include "workshop/shops/build/UIBuildShop.h"
#include "workshop/shops/upgrade/UIUpgradeShop.h"

// The workshop screen. It binds its shops, displays and windows to one vehicle and one currency.
class MainUI : public Component, public Single<MainUI> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIOfflineEarnings*, offlineEarningsUI)
    SCENE_DATA(UIBuildShop*, buildShop)
    SCENE_DATA(UIUpgradeShop*, upgradeShop)
    SCENE_DATA(UICurrencyDisplay*, topBarUiCurrencyDisplay)
    SCENE_DATA(UICurrencyDisplay*, coinsDisplay)
    SCENE_DATA(UICurrencyProductionDisplay*, productionDisplay)

    STATE(bool, isOpen, true)
    STATE(bool, isBlocked)
    // While the vehicle of an event is shown, there is no roulette, prestige, vehicle choice or campaign.
    STATE(bool, isEventShown)
    STATE(QString, progressText)
    STATE(float, progress)

public:
    void GenerateUI(VehicleMaterialController& shownVehicle, Currency& currency);
    // Refreshes the progress and both shops.
    void UpdateUI();
    // Refreshes the progress only.
    void UpdateMainUI();

    // The campaign takes the screen's place, and gives it back. The vehicle goes and comes with the screen.
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();

    void SetUIBlockActive(bool active) { isBlocked = active; }
    void OpenOfflineEarningsWindow(const std::vector<Currency*>& currencies);
    void ShowReviewFlow() { OnReviewStepDue.Raise(); }
    Q_INVOKABLE void ShowConsentFlow();

    // Raised by GenerateUI, for the windows that work on the shown currency.
    GenericGameEvent<Currency*> OnCurrencyBound;
    // For the review prompt.
    GenericGameEvent<> OnReviewStepDue;

private:
    void OnCreate() override;
    void OnFrame() override;

    Memo<int> shownPercent;
};
