/*
 * Runs the cycle of a stepwise upgrade: UpdateVisuals asks the derived class for the next step and
 * keeps it, a purchase or a watched advertisement grants it, and the grant looks up the one after.
 */
#include "workshop/shops/StepShopItem.h"

#include "engine/text/ColorUtils.h"
#include "engine/text/UIConstants.h"
#include "workshop/save/SaveData.h"

void StepShopItem::Init(Currency& shopCurrency)
{
    SetCurrency(shopCurrency);
    UpdateVisuals();
}

void StepShopItem::UpdateVisuals()
{
    RequireInitialized(currency != nullptr);
    nextData = FindNextStep();
    hasNextData = nextData.has_value();
    canBuy = CanBuyNextStep();
    if (nextData) {
        isPaidByAd = nextData->cost.IsZero();
        ShowPrice(nextData->cost);
    }
}

void StepShopItem::OnBuyButtonClick()
{
    // Spend comes last because it takes the money. The check before it also makes sure that
    // nextData holds a step.
    if (!CanBuyNextStep() || !currency->Spend(nextData->cost))
        return;
    ReportPurchase();
    GrantNextStep();
    // The grant has already looked up the following step, so no next data here means that the last
    // one was just bought.
    Celebrate(!hasNextData);
    SaveData::Instance()->Save();
}

void StepShopItem::OnAdWatched()
{
    if (GrantNextStep())
        Celebrate(!hasNextData);
}

std::string StepShopItem::WithGain(const std::string& current, const std::string& gain)
{
    return current + " " + ColorUtils::Colored("+" + gain, UIConstants::UPGRADE_GAIN_TEXT_HEX);
}

bool StepShopItem::GrantNextStep()
{
    if (!nextData)
        return false;
    nextData->grant();
    UpdateVisuals();
    return true;
}

void StepShopItem::OnCreate()
{
    ShopItem::OnCreate();
    Listen(watchAdButton->OnAdWatched, &StepShopItem::OnAdWatched);
}

void StepShopItem::OnEnable()
{
    if (currency)
        UpdateVisuals();
}

void StepShopItem::OnFrame()
{
    // The balance can change without a purchase here, so affordability is checked on each frame.
    // The step itself is not looked up again.
    canBuy = CanBuyNextStep();
}
