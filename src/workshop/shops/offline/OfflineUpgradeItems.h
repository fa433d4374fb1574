#pragma once

#include "vehicles/design/GameDesign.h"
#include "workshop/shops/StepShopItem.h"

// The four items that raise what a currency earns while the player is away: the share of its production that
// is paid, and the longest time that counts. Two are the upgrade shop's, and two the campaign's.

// Walks a design table from the row that holds the currency's present value.
class OfflineUpgradeItem : public StepShopItem {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    template <class Value>
    std::optional<Step> StepAfter(Value& current, const DocumentTable<Value>& table);

    // The gain is absent at the last row.
    virtual std::string Describe(const std::string& current, const std::optional<std::string>& gain) const;
};

class UIIncreaseOfflineEarningsItem : public OfflineUpgradeItem {
    Q_OBJECT
    QML_ELEMENT

    std::optional<Step> FindNextStep() override;
};

class UIIncreaseOfflineTimeItem : public OfflineUpgradeItem {
    Q_OBJECT
    QML_ELEMENT

    std::optional<Step> FindNextStep() override;
};

// Always works on coins, and refreshes itself whenever it is shown.
class OfflineCoinsItem : public OfflineUpgradeItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnAdWatched() override;

protected:
    OfflineCoinsItem(std::string label, std::string adPlacement);

private:
    void OnEnable() override;
    std::string Describe(const std::string& current, const std::optional<std::string>& gain) const override;

    const std::string label;
    const std::string adPlacement;
};

class UIIncreaseOfflineCoinsProduction : public OfflineCoinsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    UIIncreaseOfflineCoinsProduction() : OfflineCoinsItem("Current ", "campaign_upgrade_offline_coins") {}

private:
    std::optional<Step> FindNextStep() override;
};

class UIIncreaseOfflineCoinsTime : public OfflineCoinsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    UIIncreaseOfflineCoinsTime() : OfflineCoinsItem("Current: ", "campaign_offline_upgrade_time") {}

private:
    std::optional<Step> FindNextStep() override;
};
