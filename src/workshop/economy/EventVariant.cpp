/*
 * Decides whether something is reported under the current event's id, by the currency in EventIdOf
 * and by whether the event is in view in ReportAdWatched.
 */
#include "workshop/economy/EventVariant.h"

#include "core/analytics/AnalyticsEvents.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/links/EventLink.h"
#include "workshop/links/EventTransitionLink.h"

#include <fmt/format.h>

std::optional<std::string> EventVariant::EventIdOf(const Currency& currency)
{
    const CurrencyController& currencies = *CurrencyController::Instance();
    const TimedEvent* event = Scene::Use<EventLink>().Current();
    // Currencies are told apart by address, so one that is neither cash nor coins counts as the
    // event's.
    if (!event || &currency == &currencies.Cash() || &currency == &currencies.Coins())
        return std::nullopt;
    return event->EventId;
}

void EventVariant::ReportAdWatched(GenericGameEvent<>& plainEvent, std::string_view placement)
{
    const TimedEvent* event = Scene::Use<EventLink>().Current();
    if (event && Scene::Use<EventTransitionLink>().InEvent())
        AnalyticsEvents::ad_watched.Raise(fmt::format("event_{}_{}", event->EventId, placement));
    else
        plainEvent.Raise();
}
