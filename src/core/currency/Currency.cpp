/*
 * Computes what a currency earns, in play and away, from base production times prestige.
 * AddTimeOffline gathers the income of an absence in OfflineAmount, and GrantOfflineIncome later
 * moves it to Amount and clears it, so several absences can add up before one payment.
 */
#include "core/currency/Currency.h"

#include "core/numbers/MathUtils.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <stdexcept>

namespace {

BigNumber WholeSeconds(TimeSpan span)
{
    // Drops the started second: 90.7 seconds count as 90.
    return std::chrono::floor<std::chrono::seconds>(span).count();
}

} // namespace

// The clock is kept by reference, here and in the BoostController, so it must outlive the
// currency.
Currency::Currency(const Clock& clock, CurrencySetup setup)
    : BoostController(clock), clock(clock), setup(std::move(setup))
{
}

const Picture& Currency::FlowAnimationIcon() const
{
    return setup.pictures.flowAnimationIcon.empty() ? Icon() : setup.pictures.flowAnimationIcon;
}

InventoryBoost* Currency::FindInventoryBoost(BoostId id)
{
    const auto found = std::ranges::find(setup.purchasableBoosts, id, &InventoryBoost::Id);
    return found == setup.purchasableBoosts.end() ? nullptr : &*found;
}

BigNumber Currency::CalculateBoostedProduction() const
{
    const Decimal boost = BoostController.CombinedBoost();
    // A combined boost of 0 counts as none instead of stopping production. Base 100, prestige 2
    // and a boost of 3 give 600.
    return BaseProduction * Prestige * (boost.IsZero() ? 1 : boost);
}

BigNumber Currency::CalculateTimeWarp(int seconds) const
{
    return BaseProduction * Prestige * seconds;
}

bool Currency::Spend(const BigNumber& amount)
{
    if (amount > Amount) {
        Log::Error("Can't spend more than user has.");
        return false;
    }
    Amount -= amount;
    return true;
}

void Currency::Add(std::string_view amount)
{
    Add(MathUtils::DePrefixBigNumber(amount));
}

void Currency::AddTimeOffline(DateTime fromTime)
{
    const TimeSpan away = clock.UtcNow() - fromTime;
    if (away <= TimeSpan::zero())
        return;
    OfflineTime = std::min(OfflineTime + away, MAX_DATE_TIME.time_since_epoch());

    // Only the income is limited, not OfflineTime: 10 hours away with a limit of 2 add 10 hours
    // but pay for 2.
    const BigNumber income = CalculateOfflineIncome(fromTime, std::min(away, OfflineMaxTime));
    if (income > BigNumber::ZERO)
        OfflineAmount += income;
}

// Unlike in play, boosts add up here: each pays for the time it lasted, and permanent ones pay nothing.
BigNumber Currency::CalculateOfflineIncome(DateTime fromTime, TimeSpan span) const
{
    const BigNumber base = BaseProduction * Prestige;
    BigNumber boosted;
    TimeSpan longest{};
    for (const Boost& boost : BoostController.StartedBoosts()) {
        if (!boost.expirationTime || *boost.expirationTime < fromTime)
            continue;
        // Counted from the start of the absence and cut to the paid span, so a boost that outlasts
        // it earns nothing extra.
        const TimeSpan overlap = std::min(*boost.expirationTime - fromTime, span);
        boosted += base * boost.multiplier * WholeSeconds(overlap);
        longest = std::max(longest, overlap);
    }
    // Plain production fills only the time after the longest boost. At 10 per second over 100
    // seconds, a boost of 2 for 60 seconds pays 1200, one of 3 for 30 pays 900, and the remaining
    // 40 seconds pay 400: 2500, before the modifier.
    return (boosted + base * WholeSeconds(span - longest)) * OfflineProductionModifier;
}

void Currency::GrantOfflineIncome(const Decimal& multiplier)
{
    Amount += OfflineAmount * multiplier;
    OfflineAmount = BigNumber::ZERO;
    OfflineTime = TimeSpan::zero();
}

void Currency::ResetToDefault()
{
    Amount = DefaultAmount();
    OfflineTime = TimeSpan::zero();
    OfflineAmount = BigNumber::ZERO;
    PendingAmount = BigNumber::ZERO;
}

const Picture* Currency::FindBoostIcon(const Decimal& multiplier) const
{
    for (const BoostIconContainer& entry : setup.pictures.boostIcons) {
        // The entries hold whole multipliers, so 1.5 finds no icon.
        if (entry.multiplier == multiplier)
            return &entry.icon;
    }
    return nullptr;
}

Picture SerializedCurrency::GetBoostIcon(const Decimal& multiplier) const
{
    const Picture* icon = FindBoostIcon(multiplier);
    return icon ? *icon : Picture();
}

Picture RuntimeCurrency::GetBoostIcon(const Decimal& multiplier) const
{
    const Picture* icon = FindBoostIcon(multiplier);
    if (!icon)
        throw std::out_of_range("No boost icon for the multiplier " + multiplier.ToString());
    return *icon;
}
