/*
 * Binds a button to one boost of one currency and copies its state into the view on every frame.
 * Using a boost takes one from the stock and starts or extends it, while buying one pays first,
 * then adds to the stock and saves. Both report to analytics, with separate events for a currency
 * that has an event id.
 */
#include "workshop/boosts/UIBoostButton.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/numbers/MathUtils.h"
#include "engine/sound/AudioManager.h"
#include "workshop/economy/CrystalPurchase.h"
#include "workshop/economy/EventVariant.h"
#include "workshop/save/SaveData.h"

#include <algorithm>

void UIBoostButton::Init(Currency& boostedCurrency, InventoryBoost& kind)
{
    currency = &boostedCurrency;
    boost = &kind;
    durationText = MathUtils::FormatTime(boost->Duration);
    boostIcon = currency->GetBoostIcon(boost->Multiplier);
    multiplierText = "x" + boost->Multiplier.ToString();
    cost = boost->Cost;
    UpdateVisuals();
}

void UIBoostButton::UpdateVisuals()
{
    // Frames can arrive before Init has bound a boost.
    if (!boost)
        return;
    // Read afresh each time, so boosts that the window gives away show up here as well.
    count = boost->Count;
    countdown.Update(currency->BoostController.TryGetBoost(boost->Id), Now());
    // With none held or running, a x2 boost is unlit but a x3 boost stays lit.
    isLit = count > 0 || countdown.isRunning || boost->Multiplier > 2;
}

void UIBoostButton::OnUseButtonClick()
{
    RequireInitialized(boost);
    if (boost->Count <= 0)
        return;
    --boost->Count;
    AudioManager::Instance()->PlaySound("BoostUseSound");
    currency->BoostController.StartOrExtendBoost(*boost);
    // Even by a clock that was set back, the start follows the giveaway; otherwise none would come again.
    if (FreeBoost& freeBoost = currency->FreeBoost(); boost == &freeBoost)
        freeBoost.LastActivationTime = std::max(freeBoost.LastActivationTime, freeBoost.LastGiveawayTime);
    if (const auto eventId = EventVariant::EventIdOf(*currency))
        AnalyticsEvents::event_use_boost.Raise(*eventId, boost->Multiplier);
    else
        AnalyticsEvents::use_boost.Raise(boost->Multiplier);
    UpdateVisuals();
}

void UIBoostButton::OnBuyButtonClick()
{
    RequireInitialized(boost);
    const auto eventId = EventVariant::EventIdOf(*currency);
    // Captures locals by reference, so it must not be kept beyond this call.
    const auto report = [&] {
        if (eventId)
            AnalyticsEvents::event_buy_boost.Raise(*eventId, boost->Multiplier);
        else
            AnalyticsEvents::buy_boost.Raise(boost->Multiplier);
    };
    // A payment that does not go through leaves the count and the save untouched.
    if (!CrystalPurchase::Pay(boost->Cost, eventId ? "event_buy_boost" : "buy_boost_xX", report))
        return;
    ++boost->Count;
    UpdateVisuals();
    SaveData::Instance()->Save();
}
