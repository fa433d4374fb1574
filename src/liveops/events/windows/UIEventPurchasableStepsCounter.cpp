/*
 * Counts anew each frame the steps that the current amount of event currency can unlock; without a
 * current event the last count stays.
 */
#include "liveops/events/windows/UIEventPurchasableStepsCounter.h"

#include "liveops/events/EventManager.h"

void UIEventPurchasableStepsCounter::OnFrame()
{
    EventManager& events = *EventManager::Instance();
    if (!events.CurrentEvent())
        return;
    const BigNumber& amount = events.EventCurrency().Amount;
    count = static_cast<int>(
        std::ranges::count_if(events.CurrentEvent()->ProgressSteps,
                              [&](const EventProgress& step) { return step.CanBeUnlockedWith(amount); }));
}
