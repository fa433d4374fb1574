/*
 * Sells the next level of tap damage, for coins or for a watched ad. The rows of a design table
 * are the levels: a next row with a cost is bought, one that costs nothing is earned by an ad, and
 * no next row means the top is reached. Both ways end in Upgrade, which raises the level and
 * refreshes the texts.
 */
#include "campaign/garage/UITapUpgrade.h"

#include "campaign/garage/StatText.h"
#include "campaign/root/CampaignController.h"
#include "core/analytics/AnalyticsEvents.h"
#include "workshop/save/SaveData.h"

const UITapUpgrade::Row& UITapUpgrade::CurrentRow()
{
    return GameDesign::TAP_TO_ATTACK.value().at(CampaignController::Instance()->TapToAttackLevel());
}

const UITapUpgrade::Row* UITapUpgrade::NextRow()
{
    const std::vector<Row>& rows = GameDesign::TAP_TO_ATTACK.value();
    const int next = CampaignController::Instance()->TapToAttackLevel() + 1;
    // Null at the last row, which callers must check for.
    return MathUtils::IndexInRange(rows, next) ? &rows[next] : nullptr;
}

void UITapUpgrade::OnCreate()
{
    Listen(tapToAttackWatchAdButton->OnAdWatched, &UITapUpgrade::OnTapToAttackAdWatched);
}

void UITapUpgrade::OnFrame()
{
    // Asked every frame, since the coins can change while the panel is open.
    const Row* next = NextRow();
    isAffordable = next && CampaignController::Coins().Amount >= next->Cost;
}

void UITapUpgrade::OnTapToAttackBuyClick()
{
    const Row* next = NextRow();
    if (!next || !CampaignController::Coins().Spend(next->Cost))
        return;
    CampaignController::Instance()->PlaySound("BuyUpgradeSound");
    Upgrade(*next);
    SaveData::Instance()->Save();
}

void UITapUpgrade::OnTapToAttackAdWatched()
{
    const Row* next = NextRow();
    // Checked again when the ad ends, so that an ad never gives a level that costs coins.
    if (!next || !next->Cost.IsZero())
        return;
    AnalyticsEvents::ad_watched.Raise("campaign_upgrade_tap");
    Upgrade(*next);
}

void UITapUpgrade::Upgrade(const Row& next)
{
    // The gain must be worked out before the level goes up, while CurrentRow is still the old one.
    // Going from 5 to 8 shows 3.
    tapToAttackUpgradeAnimation->text = StatText::Whole(next.Value - CurrentRow().Value);
    tapToAttackUpgradeAnimation->Play();
    CampaignController::Record().tapToAttackLevel = CampaignController::Instance()->TapToAttackLevel() + 1;
    UpdateTapToAttackStats();
}

void UITapUpgrade::UpdateTapToAttackStats()
{
    const BigInteger& damage = CurrentRow().Value;
    const Row* next = NextRow();
    isForAd = next && next->Cost.IsZero();
    isForCoins = next && !isForAd;
    tapToAttackUpgradeCostText = next ? StatText::Whole(next->Cost) : "MAX";
    tapToAttackDamageText = "Current damage: " + StatText::Whole(damage) +
                            (next ? ' ' + StatText::Gain(next->Value - damage, "green") : "");
    // Brings the affordable state in line with the new next row at once, not a frame later.
    OnFrame();
}
