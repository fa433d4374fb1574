#pragma once

#include "liveops/events/EventData.h"
#include "liveops/events/data/EventState.h"
#include "vehicles/models/VehicleModel.h"

// Makes the record of the player's progress in the current event.
namespace EventStateCreator {

EventState ToEventState(const EventData& event);

EventStateCurrency ConvertCurrency(const Currency& currency);
EventStateFreeBoost ConvertFreeBoost(const FreeBoost& boost);
std::vector<EventStateActiveBoost> ConvertBoosts(const BoostController& controller);
std::vector<EventStateInventoryBoost> ConvertInventoryBoosts(const Currency& currency);
std::map<std::string, EventStatePartProgress> ConvertParts(const VehicleModel& vehicle);

} // namespace EventStateCreator
