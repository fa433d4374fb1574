/*
 * Runs the store window. Open hands the cash and coin rows their currencies and shows the event
 * sections when an event is in progress; OnFrame closes those sections once it is over. The
 * sections do their own selling, and the store saves after the event shop calls back.
 */
#include "liveops/store/UIStore.h"

#include "core/crystals/CrystalsController.h"
#include "liveops/events/EventManager.h"
#include "workshop/animations/AnimationPool.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SaveData.h"

namespace {

// The current event, for as long as its currency can be spent.
const EventData* EventOnSale(DateTime now)
{
    EventManager* events = EventManager::Instance();
    // Gives null when there is no event manager, no current event, or one that is not in progress,
    // so callers need a single test.
    const EventData* event = events ? events->CurrentEvent() : nullptr;
    return event && event->IsInProgress(now) ? event : nullptr;
}

} // namespace

void UIStore::Open()
{
    cashContainer->SetCurrency(CurrencyController::Instance()->Cash());
    coinsContainer->SetCurrency(CurrencyController::Instance()->Coins());
    if (const EventData* event = EventOnSale(Now())) {
        eventCurrencyContainer->Show(*event, Callback(&UIStore::OnEventCurrencyPurchased));
        eventOffer->Show(*event);
    } else {
        CloseEventSections();
    }
    isOpen = true;
    // Raised last, when the sections are filled and the window is marked open.
    opened();
}

void UIStore::BuyCrystals(int amount)
{
    CrystalsController::Instance()->BuyCrystals(amount);
    AnimationPool::Instance()->PlayCurrencyFlowAnimation("crystal");
}

void UIStore::OnFrame()
{
    // A closed store needs no check, because Open decides about the event sections afresh.
    if (isOpen && !EventOnSale(Now()))
        CloseEventSections();
}

void UIStore::CloseEventSections()
{
    eventCurrencyContainer->Close();
    eventOffer->Close();
}

void UIStore::OnEventCurrencyPurchased(const std::string& /*amountText*/)
{
    // UIEventShop::Buy changes the balances without saving them, so they are saved here.
    SaveData::Instance()->Save();
    const std::string& name = EventManager::Instance()->CurrentEvent()->CurrencyName;
    if (const Currency* currency = CurrencyController::Instance()->GetCurrency(name))
        AnimationPool::Instance()->PlayCurrencyFlowAnimation(currency->FlowAnimationIcon());
}
