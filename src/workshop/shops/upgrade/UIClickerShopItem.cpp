/*
 * Finds the first row of the clicker table that pays more than the present tap, and sells it as
 * the next step. The search compares amounts, so the rows have to rise for none to be passed over.
 */
#include "workshop/shops/upgrade/UIClickerShopItem.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/numbers/MathUtils.h"
#include "vehicles/design/GameDesign.h"
#include "workshop/links/EventLink.h"
#include "workshop/links/EventTransitionLink.h"

void UIClickerShopItem::OnAdWatched()
{
    std::string placement = "upgrade_generator";
    // During an event the placement carries its id, as in "event_<id>_upgrade_generator".
    if (Scene::Use<EventTransitionLink>().InEvent())
        placement = "event_" + Scene::Use<EventLink>().Current()->EventId + "_" + placement;
    AnalyticsEvents::ad_watched.Raise(placement);
    GrantNextStep();
}

std::optional<StepShopItem::Step> UIClickerShopItem::FindNextStep()
{
    const BigNumber& tap = currency->GeneratorProduction;
    const auto& rows = GameDesign::CLICKER;
    const auto next =
        std::ranges::find_if(rows, [&](const auto& row) { return BigNumber(row.Production) > tap; });
    if (next == rows.end())
        return std::nullopt;

    const BigNumber production = next->Production;
    // A tap of zero has no percentage to grow by and would be a divisor of zero, so 0 is shown.
    // From 20 to 30 the result is 10 / 20 * 100 = 50.
    const BigNumber increase = tap.IsZero() ? BigNumber::ZERO : (production - tap) / tap * 100;
    valueText = WithGain(MathUtils::PrefixBigNumber(tap), increase.ToString() + "%");
    // Kept for ReportPurchase, which so reports the row found by the latest search.
    nextRowNumber = static_cast<int>(next - rows.begin()) + 1;
    return Step{next->Price, [this, production] { currency->GeneratorProduction = production; }};
}

void UIClickerShopItem::ReportPurchase()
{
    AnalyticsEvents::upgrade_clicker.Raise(nextRowNumber);
}
