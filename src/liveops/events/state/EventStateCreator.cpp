/*
 * Copies the live event, its currency and its vehicles into a plain EventState that can be saved.
 * ToEventState is the way in: it takes the currency from EventManager and each step's vehicle from
 * EventVehicleModelsManager, so both must be set up for the same event before it is called. The
 * other functions each convert one piece of the whole.
 */
#include "liveops/events/state/EventStateCreator.h"

#include "liveops/events/EventManager.h"
#include "liveops/events/vehicles/EventVehicleModelsManager.h"

namespace {

// A missing time is written as the ticks of a default DateTime. At a load, ApplyBoosts in
// EventStateKeeper.cpp restores only times above zero.
std::int64_t TicksOrZero(const std::optional<DateTime>& time)
{
    return Ticks(time.value_or(DateTime{}));
}

} // namespace

EventState EventStateCreator::ToEventState(const EventData& event)
{
    EventState state{.Currency = ConvertCurrency(EventManager::Instance()->EventCurrency()),
                     .Started = event.IsStarted,
                     .EventId = event.EventId};
    // ActualTankType goes into each entry because a load finds the step by it, not by its
    // position.
    for (const EventProgress& step : event.ProgressSteps)
        state.Progresses.push_back({step.IsUnlocked, step.Prize.IsCollected, step.ActualTankType,
                                    ConvertParts(EventVehicleModelsManager::Instance()->VehicleOf(step))});
    return state;
}

EventStateCurrency EventStateCreator::ConvertCurrency(const Currency& currency)
{
    return {.Amount = currency.Amount,
            .OfflineProductionModifier = currency.OfflineProductionModifier,
            .PendingAmount = currency.PendingAmount,
            .OfflineAmount = currency.OfflineAmount,
            .GeneratorProduction = currency.GeneratorProduction,
            .OfflineTime = currency.OfflineTime,
            .OfflineMaxTime = currency.OfflineMaxTime,
            .FreeBoost = ConvertFreeBoost(currency.FreeBoost()),
            .Boosts = ConvertBoosts(currency.BoostController),
            .InventoryBoosts = ConvertInventoryBoosts(currency)};
}

EventStateFreeBoost EventStateCreator::ConvertFreeBoost(const FreeBoost& boost)
{
    return {boost.Count, TicksOrZero(boost.LastActivationTime), TicksOrZero(boost.LastGiveawayTime)};
}

std::vector<EventStateActiveBoost> EventStateCreator::ConvertBoosts(const BoostController& controller)
{
    std::vector<EventStateActiveBoost> boosts;
    // A boost without a duration is saved with a duration of 0.
    for (const Boost& boost : controller.ActiveBoosts())
        boosts.push_back({boost.id, boost.multiplier, boost.duration.value_or(TimeSpan{}).count(),
                          TicksOrZero(boost.expirationTime)});
    return boosts;
}

std::vector<EventStateInventoryBoost> EventStateCreator::ConvertInventoryBoosts(const Currency& currency)
{
    std::vector<EventStateInventoryBoost> boosts;
    for (const InventoryBoost& boost : currency.InventoryBoosts())
        boosts.push_back({boost.Id, boost.Count});
    return boosts;
}

std::map<std::string, EventStatePartProgress> EventStateCreator::ConvertParts(const VehicleModel& vehicle)
{
    std::map<std::string, EventStatePartProgress> parts;
    // Parts are keyed by name, and a load looks them up by the same name. A part whose name
    // changes between save and load starts again from default progress.
    for (const VehiclePartModel& part : vehicle.Parts)
        parts[part.Name()] = {part.Stage(), part.UpgradeLevel()};
    return parts;
}
