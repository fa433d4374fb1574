#pragma once

#include "core/boosts/BoostController.h"
#include "core/currency/CurrencyShopOffer.h"

#include <span>
#include <string_view>
#include <vector>

struct BoostIconContainer {
    int multiplier = 0;
    Picture icon;
};

struct CurrencyPictures {
    Picture icon;
    Picture offlineTimeIcon;
    Picture boostButtonIcon;
    Picture timewarpButtonIcon;
    Picture offlineProductionIcon;
    // Flies to the top bar when the currency is collected. Without one, the icon does.
    Picture flowAnimationIcon;
    std::vector<BoostIconContainer> boostIcons;
};

// What a currency starts with and what can be had for it.
struct CurrencySetup {
    BigNumber defaultAmount;
    FreeBoost freeBoost;
    std::vector<InventoryBoost> purchasableBoosts;
    std::vector<CurrencyShopOffer> purchaseOffers;
    CurrencyPictures pictures;
};

// A balance and everything that makes it grow: production, prestige, boosts, taps and time away.
class Currency {
public:
    static constexpr int DEFAULT_GENERATOR_PRODUCTION = 100;

    Currency(const Clock& clock, CurrencySetup setup);
    virtual ~Currency() = default;
    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    const Picture& Icon() const { return setup.pictures.icon; }
    const Picture& OfflineTimeIcon() const { return setup.pictures.offlineTimeIcon; }
    const Picture& BoostButtonIcon() const { return setup.pictures.boostButtonIcon; }
    const Picture& TimewarpButtonIcon() const { return setup.pictures.timewarpButtonIcon; }
    const Picture& OfflineProductionIcon() const { return setup.pictures.offlineProductionIcon; }
    const Picture& FlowAnimationIcon() const;
    virtual Picture GetBoostIcon(const Decimal& multiplier) const = 0;
    void SetPictures(CurrencyPictures pictures) { setup.pictures = std::move(pictures); }

    const BigNumber& DefaultAmount() const { return setup.defaultAmount; }
    std::span<const CurrencyShopOffer> PurchaseOffers() const { return setup.purchaseOffers; }

    ::FreeBoost& FreeBoost() { return setup.freeBoost; }
    const ::FreeBoost& FreeBoost() const { return setup.freeBoost; }
    std::span<InventoryBoost> InventoryBoosts() { return setup.purchasableBoosts; }
    std::span<const InventoryBoost> InventoryBoosts() const { return setup.purchasableBoosts; }
    // Null when none has this id. The free boost is not among them.
    InventoryBoost* FindInventoryBoost(BoostId id);

    // Per second, with prestige and the active boosts.
    BigNumber CalculateBoostedProduction() const;
    // What a time warp pays. Boosts do not count.
    BigNumber CalculateTimeWarp(int seconds) const;

    // Tells whether it paid. What was not paid must not be granted.
    [[nodiscard]] bool Spend(const BigNumber& amount);
    void Add(const BigNumber& amount) { Amount += amount; }
    // Takes the plain or the suffix form, such as "1.2B".
    void Add(std::string_view amount);

    // Collects the income of the time since then. A moment in the future counts as no time away.
    void AddTimeOffline(DateTime fromTime);
    // Pays what was collected, times the multiplier.
    void GrantOfflineIncome(const Decimal& multiplier);

    // Back to the starting balance with nothing waiting. Production, limits and boosts stay.
    void ResetToDefault();

    BigNumber Amount;
    Decimal Prestige = 1;
    // Held by an open reward window until it closes.
    BigNumber PendingAmount;
    // Per second, before prestige and boosts.
    BigNumber BaseProduction;
    // Collected while away and not yet paid.
    BigNumber OfflineAmount;
    // The whole time away since the last payment, including what earned nothing.
    TimeSpan OfflineTime{};
    // The most of one absence that earns income.
    TimeSpan OfflineMaxTime{};
    Decimal OfflineProductionModifier;
    ::BoostController BoostController;
    // What one tap adds.
    BigNumber GeneratorProduction = DEFAULT_GENERATOR_PRODUCTION;

protected:
    const Picture* FindBoostIcon(const Decimal& multiplier) const;

private:
    BigNumber CalculateOfflineIncome(DateTime fromTime, TimeSpan span) const;

    const Clock& clock;
    CurrencySetup setup;
};

// Cash and coins, which the scene sets up.
class SerializedCurrency : public Currency {
public:
    using Currency::Currency;

    // No picture for a multiplier that has none.
    Picture GetBoostIcon(const Decimal& multiplier) const override;
};

// The currency of a timed event, which gets its pictures from the event.
class RuntimeCurrency : public Currency {
public:
    using Currency::Currency;

    // Throws std::out_of_range for a multiplier that has no picture.
    Picture GetBoostIcon(const Decimal& multiplier) const override;
};
