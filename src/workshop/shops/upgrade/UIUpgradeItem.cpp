/*
 * Sells one part's upgrade levels and keeps the currency's production in line with them.
 * FindNextStep offers a level while the vehicle exists, the part is built and the top level is not
 * reached; the step then runs UpgradeItem. Between purchases OnFrame refreshes the production
 * text, which can also change through prestige or a boost.
 */
#include "workshop/shops/upgrade/UIUpgradeItem.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/numbers/MathUtils.h"
#include "engine/text/ColorUtils.h"
#include "engine/text/UIConstants.h"

#include <fmt/format.h>

void UIUpgradeItem::Init(VehicleMaterial& item, Currency& shopCurrency)
{
    material = &item;
    partModel = item.Model;
    itemNameText = partModel->Name();
    itemIcon = item.Icon;
    upgradeLevel->MaxValue = VehiclePartModel::MaxUpgradeLevel();
    StepShopItem::Init(shopCurrency);
}

void UIUpgradeItem::OnAdWatched()
{
    AnalyticsEvents::ad_watched.Raise(fmt::format("upgrade_{}_item_{}", partModel->Name(), partModel->Id));
    StepShopItem::OnAdWatched();
}

std::optional<StepShopItem::Step> UIUpgradeItem::FindNextStep()
{
    // The QPointer turns null when the vehicle is destroyed, but partModel is a plain pointer and
    // does not. The check therefore comes before the first use of the model.
    if (!material)
        return std::nullopt;
    // Set before the next return, so that the indicator is also right for an unbuilt part and at
    // the top level.
    upgradeLevel->Value = partModel->UpgradeLevel();
    if (partModel->Stage() == 0 || partModel->UpgradeLevel() == VehiclePartModel::MaxUpgradeLevel())
        return std::nullopt;
    UpdateCurrentProduction();
    return Step{partModel->UpgradeCost(), [this] { UpgradeItem(); }};
}

void UIUpgradeItem::ReportPurchase()
{
    // Reports one level above the model's at the time of the call: a part at level 2 is reported
    // as 3.
    AnalyticsEvents::upgrade_item.Raise(partModel->Name(), partModel->Id, partModel->UpgradeLevel() + 1);
}

void UIUpgradeItem::OnFrame()
{
    if (!hasNextData)
        return;
    if (!material)
        return UpdateVisuals();
    StepShopItem::OnFrame();
    UpdateCurrentProduction();
}

void UIUpgradeItem::UpgradeItem()
{
    // Read before the level changes, because only the difference goes to the currency, whose total
    // also covers other parts. A part that goes from 100 to 125 adds 25.
    const BigNumber oldProduction = partModel->Production();
    partModel->SetUpgradeLevel(partModel->UpgradeLevel() + 1);
    currency->BaseProduction += partModel->Production() - oldProduction;
}

void UIUpgradeItem::UpdateCurrentProduction()
{
    const int level = partModel->UpgradeLevel();
    // The top level has no next percentage to look up. Otherwise the text is made anew only when
    // one of these four values changes, so anything else that the text comes to depend on must
    // join them.
    if (level == VehiclePartModel::MaxUpgradeLevel() ||
        !shownProduction.Changed(partModel->Stage(), level, currency->Prestige, GetProductionBoost()))
        return;
    // The table holds shares: 0.25 is shown as "+25%".
    const Decimal productionIncrease = (VehiclePartModel::UPGRADE_PERCENTAGE[level] * 100).Normalized();
    valueText = fmt::format(
        "{}{} {}", CurrencySign(), MathUtils::PrefixBigNumber(BoostedProduction(*partModel)),
        ColorUtils::Colored("+" + productionIncrease.ToString() + "%", UIConstants::GREEN_TEXT_HEX));
}
