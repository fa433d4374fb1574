#pragma once

#include "core/currency/Currency.h"
#include "engine/events/GenericGameEvent.h"

#include <optional>
#include <string>
#include <string_view>

// What is done with an event's currency is reported under the event's id.
namespace EventVariant {

// Nothing for cash and coins.
std::optional<std::string> EventIdOf(const Currency& currency);

// Raises the plain event, or "event_<id>_<placement>" while an event's vehicle is shown.
void ReportAdWatched(GenericGameEvent<>& plainEvent, std::string_view placement);

} // namespace EventVariant
