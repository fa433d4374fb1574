/*
 * Sells an event's bundle once per event. Show fills in the texts unless the stored mark matches
 * this event, OnFrame keeps the countdown current, and PurchaseCompleted pays the bundle out and
 * writes the mark. The event data is held by pointer, so it must outlive its use here.
 */
#include "liveops/store/UIEventOffer.h"

#include "core/crystals/CrystalsController.h"
#include "core/numbers/MathUtils.h"
#include "engine/Engine.h"
#include "liveops/events/EventData.h"
#include "workshop/animations/AnimationPool.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SaveData.h"

namespace {

// An id may come again in a later year, with other dates.
std::string OfferMark(const EventData& event)
{
    return fmt::format("{} {}", event.EventId, Ticks(event.StartTime));
}

} // namespace

void UIEventOffer::Show(const EventData& data)
{
    if (Engine::Get().store.GetString(BOUGHT_OFFER_EVENT) == OfferMark(data))
        return Close();
    _data = &data;
    _titleText = data.Title + " Offer";
    _currencyText = data.Offer.Amount + " " + data.CurrencyName;
    _currencyIcon = data.Offer.Icon;
    _background = data.Offer.Background;
    isShown = true;
    OnFrame();
}

void UIEventOffer::PurchaseCompleted()
{
    // The payout ends with Close, so a second call for the same purchase pays nothing.
    if (!isShown)
        return;
    const CurrencyController& currencies = *CurrencyController::Instance();
    currencies.Cash().Add(PURCHASE_CASH);
    currencies.Coins().Add(PURCHASE_COINS);
    CrystalsController::Instance()->AddCrystals(PURCHASE_CRYSTALS, "event_offer");
    // An unknown currency name skips this part of the bundle; the rest is still paid.
    if (Currency* currency = currencies.GetCurrency(_data->CurrencyName)) {
        currency->Add(PURCHASE_EVENT_CURRENCY);
        AnimationPool::Instance()->PlayCurrencyFlowAnimation(currency->FlowAnimationIcon());
    }
    // Close only clears isShown, so _data can still be read for the mark below.
    Close();
    // The mark and what it paid are written at once, so that neither outlives the other.
    Engine::Get().store.SetString(BOUGHT_OFFER_EVENT, OfferMark(*_data));
    SaveData::Instance()->Save();
}

void UIEventOffer::OnFrame()
{
    const TimeSpan left = _data->EndTime - Now();
    // The time is cut to whole seconds, so the fill and the text are worked out again when the
    // second changes, not on every frame.
    if (!shownTimeLeft.Changed(std::chrono::floor<std::chrono::seconds>(left)))
        return;
    const TimeSpan length = _data->EndTime - _data->StartTime;
    // With a ten-day event and four days left, this is (10 - 4) / 10 = 0.6. An event of no length
    // counts as fully passed, which avoids dividing by zero.
    _timeLeftFill = length > TimeSpan::zero() ? TotalSeconds(length - left) / TotalSeconds(length) : 1;
    _timeLeftText = MathUtils::FormatTime(left);
}
