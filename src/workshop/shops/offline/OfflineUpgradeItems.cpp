/*
 * Offers the next row of a design table as a purchase that raises a field of the currency. Each
 * FindNextStep picks the icon, the field and the table, and StepAfter does the rest: it finds the
 * present value, writes the text through Describe and returns the cost with an action that stores
 * the new value. The coin items differ in their wording, their ad event and in choosing their
 * currency themselves.
 */
#include "workshop/shops/offline/OfflineUpgradeItems.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/numbers/MathUtils.h"
#include "workshop/economy/CurrencyController.h"

namespace {

// A percentage with at most two decimals and no leading zero: "12.5%", ".5%", and "%" for nothing.
std::string TextOf(const Decimal& share)
{
    // Halves round up here, not to the even neighbour.
    const Decimal percent = ((share * 10'000 + 0.5_dec).Truncate() / 100).Normalized();
    // A share of 0.005 arrives here as 0.5 and leaves as ".5%".
    const std::string digits = percent.ToString();
    return digits.substr(digits.starts_with('0') ? 1 : 0) + "%";
}

std::string TextOf(TimeSpan time)
{
    return MathUtils::FormatTime(time);
}

} // namespace

// The present value is the only record of how far the player has come, so it must equal a table
// value exactly. A value that no row holds ends like the last row, with no further step.
template <class Value>
std::optional<StepShopItem::Step> OfflineUpgradeItem::StepAfter(Value& current,
                                                                const DocumentTable<Value>& table)
{
    // Starts at 1 because each row is reached through the one before it. The last row is therefore
    // never matched as the present one, and an absent table ends the loop at once.
    for (std::size_t row = 1; table && row < table->size(); ++row) {
        if ((*table)[row - 1].Value != current)
            continue;
        const UpgradeStep<Value>& next = (*table)[row];
        valueText = Describe(TextOf(current), TextOf(next.Value - current));
        // The action refers to the currency's own field but copies the new value. It must not
        // outlive the currency, while the table row is no longer needed.
        return Step{next.Cost, [&current, value = next.Value] { current = value; }};
    }
    // The text is set here too, so that an item without a next step still shows what the player
    // has.
    valueText = Describe(TextOf(current), std::nullopt);
    return std::nullopt;
}

std::string OfflineUpgradeItem::Describe(const std::string& current,
                                         const std::optional<std::string>& gain) const
{
    return gain ? WithGain(current, *gain) : current;
}

std::optional<StepShopItem::Step> UIIncreaseOfflineEarningsItem::FindNextStep()
{
    itemIcon = currency->OfflineProductionIcon();
    return StepAfter(currency->OfflineProductionModifier, GameDesign::OFFLINE_CASH_MULTIPLIER);
}

std::optional<StepShopItem::Step> UIIncreaseOfflineTimeItem::FindNextStep()
{
    itemIcon = currency->OfflineTimeIcon();
    return StepAfter(currency->OfflineMaxTime, GameDesign::OFFLINE_CASH_TIME);
}

OfflineCoinsItem::OfflineCoinsItem(std::string label, std::string adPlacement)
    : label(std::move(label)), adPlacement(std::move(adPlacement))
{
}

void OfflineCoinsItem::OnAdWatched()
{
    AnalyticsEvents::ad_watched.Raise(adPlacement);
    StepShopItem::OnAdWatched();
}

void OfflineCoinsItem::OnEnable()
{
    Init(CurrencyController::Instance()->Coins());
}

std::string OfflineCoinsItem::Describe(const std::string& current,
                                       const std::optional<std::string>& gain) const
{
    // A label "Current " with the value "10%" and the gain "5%" gives "Current 10% +5%".
    return label + current + (gain ? " +" + *gain : "");
}

std::optional<StepShopItem::Step> UIIncreaseOfflineCoinsProduction::FindNextStep()
{
    itemIcon = currency->OfflineProductionIcon();
    return StepAfter(currency->OfflineProductionModifier, GameDesign::OFFLINE_COIN_MULTIPLIER);
}

std::optional<StepShopItem::Step> UIIncreaseOfflineCoinsTime::FindNextStep()
{
    itemIcon = currency->OfflineTimeIcon();
    return StepAfter(currency->OfflineMaxTime, GameDesign::OFFLINE_COIN_TIME);
}
