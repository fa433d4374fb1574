#pragma once

#include "workshop/ads/UIWatchAdButton.h"
#include "workshop/shops/ShopItem.h"

// Sells an upgrade one step at a time. A step that costs nothing is granted for an advertisement.
class StepShopItem : public ShopItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its kinds are placed.")

    SCENE_DATA(UIWatchAdButton*, watchAdButton)

    // Without a next step the view shows nothing. The item stays active, to notice when there is one again.
    STATE(bool, hasNextData)
    STATE(bool, isPaidByAd)
    // What the player has, and what the next step adds.
    STATE(QString, valueText)

public:
    void Init(Currency& shopCurrency);
    void UpdateVisuals();

    void OnBuyButtonClick() override;
    virtual void OnAdWatched();

protected:
    struct Step {
        BigNumber cost;
        std::function<void()> grant;
    };

    // Also writes the value text.
    virtual std::optional<Step> FindNextStep() = 0;
    virtual bool CanAfford(const BigNumber& cost) const { return currency->Amount >= cost; }
    // Comes when the next step is paid and not yet granted.
    virtual void ReportPurchase() {}

    // "100 +50%", with the gain in green.
    static std::string WithGain(const std::string& current, const std::string& gain);
    // False when there is no next step.
    bool GrantNextStep();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    bool CanBuyNextStep() const { return nextData && CanAfford(nextData->cost); }

    std::optional<Step> nextData;
};
