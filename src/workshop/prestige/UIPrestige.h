/*
 * Holds the state of the prestige window, of its confirmation window and of the offer they show.
 * Each window has its own flag, while the multipliers and their texts are refreshed together by
 * UpdatePrestige. UIPrestigeButton reaches the window through the single instance, so a view can
 * place the button without a reference to the window.
 */
#pragma once

#include "core/numbers/Decimal.h"
#include "engine/scene/Scene.h"

// Trades the vehicles and the campaign for two multipliers that last.
class UIPrestige : public Component, public Single<UIPrestige> {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isOpen)
    STATE(bool, isConfirmationOpen)
    STATE(bool, canApply)
    STATE(QString, prestigeTimesText)
    STATE(QString, currentProductionPrestigeText)
    STATE(QString, nextProductionPrestigeText)
    STATE(QString, currentCampaignPrestigeText)
    STATE(QString, nextCampaignPrestigeText)
    STATE(QString, productionPrestigeGrowthRule)
    STATE(QString, campaignPrestigeGrowthRule)

public:
    // For each finished part, and for each completed level.
    static constexpr Decimal PRODUCTION_PRESTIGE_GROWTH_RATE = 0.03_dec;
    static constexpr Decimal CAMPAIGN_PRESTIGE_GROWTH_RATE = 0.05_dec;

    static Decimal CalculateAddedProductionPrestige();
    static Decimal CalculateAddedCampaignPrestige();

    // After every load, which may have replaced what the windows offer.
    void Init();
    void UpdatePrestige();

    Q_INVOKABLE void OpenPrestigeWindow();
    Q_INVOKABLE void ClosePrestigeWindow() { isOpen = false; }
    Q_INVOKABLE void OpenConfirmationWindow() { isConfirmationOpen = true; }
    // Leaves the prestige window as it is, unlike CloseAllWindows.
    Q_INVOKABLE void CloseConfirmationWindow() { isConfirmationOpen = false; }
    Q_INVOKABLE void CloseAllWindows();
    Q_INVOKABLE void OnConfirmButtonClick();

private:
    void OnCreate() override;
    void OnFrame() override;

    // What a confirmation will set, as last worked out by UpdatePrestige. Until then it is 1,
    // which multiplies nothing.
    Decimal nextProductionPrestige = 1;
    Decimal nextCampaignPrestige = 1;
};

class UIPrestigeButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OpenPrestige() { UIPrestige::Instance()->OpenPrestigeWindow(); }
};
