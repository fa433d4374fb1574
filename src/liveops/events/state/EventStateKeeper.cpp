/*
 * Moves the event's progress between the live objects and EventDatabase. Each state that is
 * brought in passes through Apply, which writes the currency, then the steps and their vehicles,
 * and then works out production and starts or stops it. A reset takes the same path with a fresh
 * state from NewPlayerState. A user's cloud state takes two calls: FetchEventState keeps a
 * matching one in fetchedState, and AdoptFetchedEventState later puts it in place of the current
 * progress.
 */
#include "liveops/events/state/EventStateKeeper.h"

#include "liveops/events/EventDatabase.h"
#include "liveops/events/EventManager.h"
#include "liveops/events/state/EventStateCreator.h"
#include "liveops/events/vehicles/EventVehicleModelsManager.h"
#include "workshop/economy/CurrencyController.h"

namespace {

// The pointer is dereferenced as it comes, so a current event must exist before this is called.
EventData& CurrentEvent()
{
    return *EventManager::Instance()->CurrentEvent();
}

// Tests for a state first, so the current event is needed only when there is something to compare.
// A state of another event is refused, which keeps its progress out of this one.
bool IsOfCurrentEvent(const std::optional<EventState>& state)
{
    return state && state->EventId == CurrentEvent().EventId;
}

// Keeps a saved tick count within the range of valid moments: a count that lies before DateTime{}
// becomes DateTime{}, and one past the end becomes MAX_DATE_TIME.
DateTime MomentOf(std::int64_t ticks)
{
    return std::clamp(FromTicks(ticks), DateTime{}, MAX_DATE_TIME);
}

// Only adds to or overwrites what the currency holds. A saved time of 0 leaves the present one
// standing, and active boosts missing from the save are not removed, so a full replacement has to
// go through ResetEventState first.
void ApplyBoosts(const EventStateCurrency& saved, Currency& currency)
{
    FreeBoost& freeBoost = currency.FreeBoost();
    freeBoost.Count = std::max(saved.FreeBoost.Count, 0);
    if (saved.FreeBoost.LastGiveawayTime > 0)
        freeBoost.LastGiveawayTime = MomentOf(saved.FreeBoost.LastGiveawayTime);
    if (saved.FreeBoost.LastActivationTime > 0)
        freeBoost.LastActivationTime = MomentOf(saved.FreeBoost.LastActivationTime);

    // The duration goes through MomentOf to get the same limits as a time, and time_since_epoch
    // turns it back into a length. A negative duration so becomes zero.
    for (const EventStateActiveBoost& boost : saved.Boosts)
        currency.BoostController.SetBoost(boost.Id, boost.Multiplier,
                                          MomentOf(boost.Duration).time_since_epoch(),
                                          MomentOf(boost.ExpirationTime));
    // An id that the currency has no entry for is skipped, a negative count becomes 0, and entries
    // that the save does not name keep their count.
    for (const EventStateInventoryBoost& boost : saved.InventoryBoosts)
        if (InventoryBoost* held = currency.FindInventoryBoost(boost.Id))
            held->Count = std::max(boost.Count, 0);
}

void ApplyCurrency(const EventStateCurrency& saved, Currency& currency)
{
    // What was pending waited in a window that is gone.
    currency.Amount = saved.Amount + saved.PendingAmount;
    // Has to be cleared once it is added to Amount. With 100 saved and 25 pending, Amount becomes
    // 125; if the 25 stayed pending, the next save and load would make it 150.
    currency.PendingAmount = BigNumber::ZERO;
    currency.OfflineProductionModifier = saved.OfflineProductionModifier;
    currency.OfflineAmount = saved.OfflineAmount;
    currency.GeneratorProduction = saved.GeneratorProduction;
    currency.OfflineTime = saved.OfflineTime;
    currency.OfflineMaxTime = saved.OfflineMaxTime;
    ApplyBoosts(saved, currency);
}

// Sets the step and its vehicle together, so that the vehicle is open exactly when the step is
// unlocked.
void ApplyProgress(const EventStateProgress& saved, EventProgress& step)
{
    step.IsUnlocked = saved.Unlocked;
    step.Prize.IsCollected = saved.PrizeCollected;
    VehicleModel& vehicle = EventVehicleModelsManager::Instance()->VehicleOf(step);
    vehicle.IsOpen = saved.Unlocked;
    for (VehiclePartModel& part : vehicle.Parts) {
        // A part that the save does not name is set back to default progress instead of keeping
        // what it had, so nothing of an earlier state survives in this vehicle.
        const auto found = saved.Parts.find(part.Name());
        const EventStatePartProgress progress =
            found != saved.Parts.end() ? found->second : EventStatePartProgress{};
        part.SetStage(progress.Stage);
        part.SetUpgradeLevel(progress.UpgradeLevel);
    }
}

// Entries that the event has no place for are passed over.
void Apply(const EventState& state, EventData& event)
{
    Currency& currency = EventManager::Instance()->EventCurrency();
    ApplyCurrency(state.Currency, currency);
    for (const EventStateProgress& saved : state.Progresses) {
        // Matches by vehicle type, so steps that have changed places still get their own progress.
        // A step without a saved entry is left as it is.
        const auto step =
            std::ranges::find(event.ProgressSteps, saved.VehicleType, &EventProgress::ActualTankType);
        if (step != event.ProgressSteps.end())
            ApplyProgress(saved, *step);
    }
    // Must follow the loop above, since production is worked out from the part stages set there.
    currency.BaseProduction = CurrencyController::CalculateConstructionCurrencyProduction(
        EventVehicleModelsManager::Instance()->VehicleModels());

    event.IsStarted = state.Started;
    // Judged by the saved entries, not by the event's steps. With no entries at all, all_of is
    // true and the event counts as finished.
    event.IsFinished = std::ranges::all_of(state.Progresses, &EventStateProgress::PrizeCollected);
    CurrencyProducer& producer = *CurrencyController::Instance()->currencyProducer;
    if (event.IsRunning())
        producer.ProduceCurrency(currency);
    else
        producer.StopCurrencyProduction(currency);
}

// Sets no EventId, which works because ResetEventState hands the result straight to Apply, past
// the check in IsOfCurrentEvent.
EventState NewPlayerState(const EventData& event)
{
    EventState state{
        .Currency = EventStateCreator::ConvertCurrency(*CurrencyController::CreateConstructionCurrency())};
    // The list is still empty when the first entry is made, so only the first step starts
    // unlocked: three steps give true, false, false.
    for (const EventProgress& step : event.ProgressSteps)
        state.Progresses.push_back(
            {.Unlocked = state.Progresses.empty(), .VehicleType = step.ActualTankType});
    return state;
}

} // namespace

// Calls onFinished whether a state was applied, belonged to another event or could not be read, so
// a failed load does not hold up the caller.
void EventStateKeeper::LoadEventState(std::function<void()> onFinished)
{
    EventDatabase::Instance()->LoadUserEventState(
        Callback([onFinished = std::move(onFinished)](const EventDatabase::LoadedState& loaded) {
            if (loaded.otherVersion)
                Log::Error(loaded.error);
            else if (!loaded.error.empty())
                Log::Error("Failed to read event save. " + Log::Outside(loaded.error));
            if (IsOfCurrentEvent(loaded.state))
                Log::Attempt([&] { Apply(*loaded.state, CurrentEvent()); });
            onFinished();
        }));
}

void EventStateKeeper::SaveEventState()
{
    EventDatabase::Instance()->SaveUserEventState(EventStateCreator::ToEventState(CurrentEvent()));
}

// OnReset goes first, so that listeners let go before the values change under them. The free
// boost's times and the started boosts are cleared here because Apply would leave them in place.
void EventStateKeeper::ResetEventState()
{
    OnReset.Raise();
    Currency& currency = EventManager::Instance()->EventCurrency();
    currency.FreeBoost().LastGiveawayTime.reset();
    currency.FreeBoost().LastActivationTime.reset();
    // Asks for the list anew on each pass, because removing a boost changes it. The loop ends once
    // RemoveBoost has taken out the last one.
    while (!currency.BoostController.StartedBoosts().empty())
        currency.BoostController.RemoveBoost(currency.BoostController.StartedBoosts().back().id);
    Apply(NewPlayerState(CurrentEvent()), CurrentEvent());
}

// Forgets the earlier result and counts up before anything can fail, so even a call that fails at
// once outdates a read still under way. If read 1 is waiting when a second call comes, fetches
// becomes 2, and the answer to read 1 is reported as Failed without touching fetchedState.
void EventStateKeeper::FetchEventState(const std::string& userId, std::function<void(FetchedState)> done)
{
    fetchedState.reset();
    const int fetch = ++fetches;
    // The event may only have failed to load, so nothing is known of the cloud's state.
    if (!EventManager::Instance()->EventAvailable())
        return done({Fetched::Failed});
    const auto onLoaded = [this, fetch, done = std::move(done)](const EventDatabase::LoadedState& loaded) {
        // Its asker has given way to a later one, maybe of another player, whose state this is not.
        if (fetch != fetches)
            return done({Fetched::Failed, "A later read takes its place."});
        // An older one holds nothing that this game reads, so the device's replaces it.
        if (loaded.otherVersion) {
            Log::Error(loaded.error);
            if (*loaded.otherVersion < EventState::VERSION)
                return done({Fetched::Missing});
            Log::Warning("The cloud's event state comes from a newer version of the game, so this device "
                         "leaves it as it is.");
            return done({Fetched::Newer});
        }
        // What came, or why nothing did, is told by the cloud save, which replaces it or asks again.
        if (!loaded.error.empty() && loaded.isAnswered)
            return done({Fetched::Unusable, "The cloud's event state cannot be read. " + loaded.error});
        // An error without an answer says nothing about what the cloud holds, so it is Failed and
        // not Missing.
        if (!loaded.error.empty())
            return done({Fetched::Failed, loaded.error});
        // A state of another event leaves fetchedState empty and is reported as Missing.
        if (IsOfCurrentEvent(loaded.state))
            fetchedState = loaded.state;
        done({fetchedState ? Fetched::Found : Fetched::Missing});
    };
    EventDatabase::Instance()->LoadUserEventState(Callback(onLoaded), userId);
}

// Needs a fetch that ended in Found; otherwise value() throws before anything is changed. The
// reset between saving and applying clears the boosts and times that Apply alone would keep.
void EventStateKeeper::AdoptFetchedEventState()
{
    EventDatabase::Instance()->SaveUserEventState(fetchedState.value());
    ResetEventState();
    Apply(*fetchedState, CurrentEvent());
}

// Does nothing without a current event, where SaveEventState requires one.
void EventStateKeeper::UploadEventState(const std::string& userId)
{
    if (const EventData* event = EventManager::Instance()->CurrentEvent())
        EventDatabase::Instance()->SaveUserEventState(EventStateCreator::ToEventState(*event), userId);
}
