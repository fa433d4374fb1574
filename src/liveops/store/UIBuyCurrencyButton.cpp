/*
 * Sells one pack of a currency for crystals. Init binds the button to a currency and a pack, a
 * click moves crystals into that currency and saves, and a check on every frame keeps the
 * affordable state current. Subclasses supply the spend description and the analytics event.
 */
#include "liveops/store/UIBuyCurrencyButton.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/crystals/CrystalsController.h"
#include "core/numbers/MathUtils.h"
#include "workshop/animations/AnimationPool.h"
#include "workshop/save/SaveData.h"

void UIBuyCurrencyButton::Init(Currency& currency, const CurrencyShopOffer& pack)
{
    _currency = &currency;
    _cost = pack.Cost;
    Amount = pack.Amount;
    _icon = pack.Icon;
    _costText = QString::number(_cost);
    _amountText = MathUtils::PrefixBigNumber(Amount);
    // Sets isAffordable at once, so the button does not keep the previous pack's state until the
    // next frame.
    OnFrame();
}

void UIBuyCurrencyButton::OnBuyButtonClick()
{
    RequireInitialized(_currency != nullptr);
    // Payment comes first: when it is refused, nothing is added, saved or reported.
    if (!CrystalsController::Instance()->SpendCrystals(_cost, CrystalsSpendDescription()))
        return;
    _currency->Add(Amount);
    AnimationPool::Instance()->PlayCurrencyFlowAnimation(_currency->FlowAnimationIcon());
    SaveData::Instance()->Save();
    ReportPurchase();
}

void UIBuyCurrencyButton::OnFrame()
{
    isAffordable = _currency && CrystalsController::Instance()->Crystals() >= _cost;
}

void UIBuyCash::ReportPurchase()
{
    AnalyticsEvents::buy_cash.Raise(Amount);
}

void UIBuyCoin::ReportPurchase()
{
    AnalyticsEvents::buy_coins.Raise(Amount);
}
