/*
 * Sells levels against a stored offer. UpdateLevelUpCost makes the offer from the model, the
 * chosen amount and the balance; LevelUp pays for it, raises the level and has UpdateLevel make
 * the next one. Enabling the tab refreshes both the build stats and the level, while a purchase
 * refreshes only the level. Init must come first, since the other methods read the model it
 * stores.
 */
#include "campaign/garage/UIVehicleStatsTab.h"

#include "campaign/garage/StatText.h"
#include "campaign/root/CampaignController.h"
#include "workshop/save/SaveData.h"

#include <fmt/format.h>

void UIVehicleStatsTab::Init(const PlayerVehicleTemplate& vehicle, VehicleModel& vehicleModel,
                             UIUltimatePanel& panel)
{
    // Only the addresses are kept, so the vehicle, the model and the panel must outlive the tab.
    prefab = &vehicle;
    model = &vehicleModel;
    ultimatePanel = &panel;
    vehicleName = model->GameDesign.Name;
    vehicleIcon = model->Icon;
    for (const GunTemplate& gun : vehicle.guns)
        gunInfos.emplace_back(&Scene::Instantiate<UIGunInfo>(gunInfoPrefab, gunInfosRoot))
            ->Init(model->GameDesign, gun);
    UpdateLevelUpCost();
}

void UIVehicleStatsTab::UpdateLevelUpCost()
{
    const int buyAmount = BUY_AMOUNTS.at(buyAmountIndex);
    offer = LevelUpOffer::For(*model, buyAmount, CampaignController::Coins().Amount);
    buyAmountText = buyAmount == LevelUpOffer::AS_MANY_AS_AFFORDABLE ? "MAX" : fmt::format("+{}", buyAmount);
    // Without a level on offer there is no price to show, so "MAX" takes its place.
    levelUpCostText = offer.levels > 0 ? MathUtils::PrefixBigNumber(offer.cost) : "MAX";
    levelUpAmount = offer.levels;
    canLevelUp = IsLevelUpAffordable();
}

bool UIVehicleStatsTab::IsLevelUpAffordable() const
{
    return offer.IsAffordable(CampaignController::Coins().Amount);
}

void UIVehicleStatsTab::LevelUp()
{
    // Nothing has changed yet if either test fails. The price is that of the stored offer, the
    // same one the button shows.
    if (!IsLevelUpAffordable() || !CampaignController::Coins().Spend(offer.cost))
        return;
    const int from = model->CampaignLevel;
    const int to = from + offer.levels;
    // Set before the refreshes below, which read the level from the model. From level 4, an offer
    // of 10 gives 14, shown as "Lvl 15".
    model->CampaignLevel = to;

    CampaignController& campaign = *CampaignController::Instance();
    const bool isShortOfStep = to + 1 < VehicleGameDesign::CalculateNextUpgradeLevel(from);
    campaign.PlaySound(isShortOfStep ? "BuyUpgradeCompleteSound" : "BuyUpgradeSound");
    for (UIGunInfo* gunInfo : gunInfos)
        gunInfo->PlayLevelUp(from, to);
    ultimateInfo->PlayLevelUp(model->GameDesign, from, to);
    UpdateLevel();

    // The vehicle is told only if it takes part in the current battle; otherwise the model alone
    // carries the new level.
    if (const LevelController* battle = campaign.GetCurrentLevelController())
        if (CampaignPlayerVehicle* vehicle = battle->FindPlayerVehicle(Type()))
            vehicle->OnLevelUp();
    // Saved last, so that the payment and the levels it bought go into the same save.
    SaveData::Instance()->Save();
}

void UIVehicleStatsTab::ChangeAmount()
{
    // Goes from the last choice back to the first. The index is shared, so another tab takes it up
    // when it next makes its offer.
    buyAmountIndex = (buyAmountIndex + 1) % BUY_AMOUNTS.size();
    UpdateLevelUpCost();
}

void UIVehicleStatsTab::OnEnable()
{
    UpdateBuildStats();
    UpdateLevel();
}

void UIVehicleStatsTab::UpdateBuildStats()
{
    const float progress = CalculateVehicleProgress(*model);
    // The cast drops the fraction: a progress of 0.996 shows 99%.
    vehicleBuildProgressText = fmt::format("{}%", static_cast<int>(progress * 100));
    vehicleBuildProgressBar->SetProgress(progress);

    const int scale = CampaignPlayerVehicle::CalculateBuildScale(*model);
    const BigNumber factor = CampaignPlayerVehicle::CalculateArmorIncrease(*model, scale);
    // The gain compares this build step with the next. With a base of 100 and factors of 1.5 and
    // 1.75, the text shows 150 and a gain of 25.
    const BigNumber nextFactor = CampaignPlayerVehicle::CalculateArmorIncrease(*model, scale + 1);
    const auto describe = [&](const BigNumber& base, const char* unit) {
        const std::string current = StatText::Whole(base * factor) + unit;
        // A finished vehicle has no further build step.
        return progress < 1 ? current + StatText::Gain(base * nextFactor - base * factor, "orange") : current;
    };
    healthText = describe(prefab->baseMaxHealth, "");
    repairSpeedText = describe(prefab->baseRepair, "HP/s");
}

void UIVehicleStatsTab::UpdateLevel()
{
    const int level = model->CampaignLevel;
    UpdateLevelUpCost();
    currentLevelText = fmt::format("Lvl {}", level + 1);
    // Levels count from 0 but are shown from 1: level 8 shows as 9 and fills nine parts, level 9
    // shows as 10 and starts again at none.
    levelUpProgress = (level + 1) % 10;
    for (UIGunInfo* gunInfo : gunInfos)
        gunInfo->ShowLevel(level);
    ultimateInfo->ShowLevel(model->GameDesign, level);
    ultimatePanel->UpdateActiveButtons();
}
