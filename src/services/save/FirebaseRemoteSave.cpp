#include "services/save/FirebaseRemoteSave.h"

#include "campaign/entry/CampaignActivator.h"
#include "campaign/root/CampaignDownloader.h"
#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/time/RetryPauses.h"
#include "services/cloud/SafeName.h"
#include "services/database/DatabaseManager.h"
#include "services/save/CloudSaveDocument.h"
#include "vehicles/look/ProgressController.h"
#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/choice/UIVehicleSelect.h"
#include "workshop/links/EventTransitionLink.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SaveReader.h"
#include "workshop/screen/MainUI.h"

#include <fmt/format.h>

using CloudJson::Json;

namespace {

constexpr char UPLOAD_FAILED[] = "Failed to save to cloud.";
constexpr char FETCH_FAILED[] = "Remote save fetch failed.";
constexpr char STATE_FETCH_FAILED[] = "Failed to read event save.";

// Names the player whose save was adopted without its event state, which must not be overwritten meanwhile.
constexpr std::string_view EVENT_STATE_OWED = "cloud_event_state_owed";

// What the cloud holds was read, but cannot be used, so the device's copy goes in its place.
class UnusableCopy : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Leaves the game at its defaults, and not saving, until the next load.
std::vector<SaveFault> StoredSaveFaults()
{
    SaveData::Instance()->ResetToDefaults();
    SaveReader reader(SavedGame::Find(), Engine::Get().store);
    reader.LoadMainPrefs();
    reader.LoadCampaignPrefs();
    SaveData::Instance()->ResetToDefaults();
    return reader.Faults();
}

// The save holds no version, so a newer game's save cannot be told from a broken one. Either way the device's
// copy is about to replace it in the cloud, so it is kept here, for support to give back. Says where.
std::string KeepUnreadableCopy(const Json& document)
{
    const std::filesystem::path folder = Engine::Get().dataFolder->Path();
    const std::string text = CloudJson::Dump(document);
    int number = 1;
    // While the device's upload fails, each start meets the same copy again.
    for (; std::filesystem::exists(folder / fmt::format("cloud-save-unreadable-{}.json", number)); ++number)
        if (Files::Read(folder / fmt::format("cloud-save-unreadable-{}.json", number)) == text)
            return fmt::format("the cloud's copy is kept on this device as cloud-save-unreadable-{}.json",
                               number);
    const std::string name = fmt::format("cloud-save-unreadable-{}.json", number);
    if (!Log::Attempt([&] { Files::Replace(folder / name, text); }))
        return "the cloud's copy cannot be kept on this device";
    return "the cloud's copy is kept on this device as " + name;
}

struct Replacement {
    bool isAdopted = false;
    // Why the cloud's save was not adopted, when it was read and refused.
    std::string refusal;
};

// One flush takes the disk from the whole old save to the whole new one.
Replacement ReplaceStoredSave(const Json& document, const std::string& userId)
{
    SettingsStore& store = Engine::Get().store;
    if (!store.CopyAside("replaced"))
        return {};
    const Json ownSave = CloudSaveDocument::FromStore(store);
    CloudSaveDocument::ToStore(document, store);
    const std::vector<SaveFault> faults = StoredSaveFaults();
    if (faults.empty()) {
        store.SetString(EVENT_STATE_OWED, userId);
        store.Flush();
        return {.isAdopted = true};
    }
    CloudSaveDocument::ToStore(ownSave, store);
    store.Flush();
    return {.refusal =
                fmt::format("The cloud save cannot be read, so this device keeps its own and sends it up; "
                            "{}. {}: {}",
                            KeepUnreadableCopy(document), faults.front().key, faults.front().message)};
}

// The shops are built anew, so that nothing is announced as just unlocked.
void ShowLoadedWorkshop(VehicleType shownType)
{
    CampaignActivator::Instance()->RecheckCampaignOpen();
    VehicleModelMap& vehicles = VehicleModelsManager::Instance()->VehicleModels();
    VehicleModel& shown = vehicles.At(shownType);
    UIVehicleSelect::Instance()->OnVehicleSelect(shown.IsOpen ? shown : vehicles.At(VehicleType::PANZER1));
}

VehicleType ShownWorkshopVehicle()
{
    const VehicleMaterialController* vehicle = ProgressController::Vehicle();
    return vehicle && !Scene::Use<EventTransitionLink>().InEvent() ? vehicle->Type() : VehicleType::PANZER1;
}

} // namespace

void FirebaseRemoteSave::Init(std::string user)
{
    userId = std::move(user);
    mayUploadSave = mayUploadEventState = needsSynchronising = false;
    if (retry)
        StopRoutine(*std::exchange(retry, std::nullopt));
    if (stateRetry)
        StopRoutine(*std::exchange(stateRetry, std::nullopt));
}

void FirebaseRemoteSave::SyncRemoteSave(std::function<void()> syncCallback)
{
    StartRoutine(Synchronise(std::move(syncCallback)));
}

void FirebaseRemoteSave::SaveToCloud()
{
    if (!mayUploadSave)
        return;
    if (mayUploadEventState)
        Scene::Use<CloudEventStateLink>().UploadEventState(userId);
    DatabaseManager::Cloud().Put(SavePath(), CloudSaveDocument::FromStore(Engine::Get().store),
                                 Callback([this](const CloudAnswer& answer) {
                                     // Without a network every save fails, and a few lines say it all.
                                     if (answer.Succeeded())
                                         failures.Succeeded(UPLOAD_FAILED, Now());
                                     else
                                         failures.Failed(UPLOAD_FAILED, answer.error, Now());
                                 }));
}

Routine FirebaseRemoteSave::Synchronise(std::function<void()> syncCallback)
{
    if (isSynchronising)
        co_await WaitUntil([this] { return !isSynchronising; });
    Log::Info("Remote save sync initiated.");
    SetSynchronising(true);
    try {
        co_await FetchRemoteSave();
        Log::Info("Remote save sync finished with result: RanToCompletion");
    } catch (const UnusableCopy& error) {
        // Not an outage: it is told once, and nothing waits for it to end. The reason may quote the cloud.
        Log::Info("Remote save sync finished with result: Faulted");
        Log::Error(fmt::format("{} {}", FETCH_FAILED, Log::Outside(error.what())));
    } catch (const std::exception& error) {
        Log::Info("Remote save sync finished with result: Faulted");
        failures.Failed(FETCH_FAILED, error.what(), Now());
    }
    Log::Info("Remote save fetch finish.");
    SetSynchronising(false);
    if (needsSynchronising && !retry)
        retry = StartRoutine(RetrySynchronisation());
    if (syncCallback)
        syncCallback();
}

// Each try reads quietly; only one that can read starts a synchronisation, with its lines and its blocked
// input.
Routine FirebaseRemoteSave::RetrySynchronisation()
{
    const std::string user = userId;
    for (RetryPauses pauses;;) {
        co_await Wait(static_cast<float>(pauses.Next().count()));
        Pending<CloudAnswer> saveRead;
        DatabaseManager::Cloud().Get(SavePath(), saveRead.Callback());
        const CloudAnswer answer = co_await saveRead;
        if (answer.Succeeded())
            break;
        failures.Failed(FETCH_FAILED, answer.error, Now());
    }
    retry.reset();
    co_await Synchronise({});
}

Routine FirebaseRemoteSave::FetchRemoteSave()
{
    const std::string user = userId;
    if (user.empty()) {
        Log::Warning("Remote save is not initialized.");
        co_return;
    }

    needsSynchronising = true;
    // This read takes its place.
    if (stateRetry)
        StopRoutine(*std::exchange(stateRetry, std::nullopt));
    Log::Info("Fetch first launch called.");
    Pending<CloudAnswer> saveRead;
    Pending<FetchedState> eventStateRead;
    DatabaseManager::Cloud().Get(SavePath(), saveRead.Callback());
    Scene::Use<CloudEventStateLink>().FetchEventState(user, eventStateRead.Callback());
    const CloudAnswer answer = co_await saveRead;
    const FetchedState eventState = co_await eventStateRead;
    Log::Info(std::string("Fetch first launch time result status: ") +
              (answer.Succeeded() ? "RanToCompletion" : "Faulted"));
    if (!answer.Succeeded())
        throw std::runtime_error(answer.error);
    // What was read stays what it is, however often it is read again.
    needsSynchronising = false;
    failures.Succeeded(FETCH_FAILED, Now());
    if (user != userId)
        co_return;
    // Another tool's write, or a broken export. It has no first launch, so it is as good as missing.
    if (!answer.value.is_object() && !answer.value.is_null())
        Log::Warning("The cloud's save is no object, so this device's save replaces it.");

    if (CloudSaveDocument::IsLongerGame(answer.value, Ticks(SaveData::FirstLaunchDate()))) {
        co_await OverwriteSave(answer.value, eventState);
    } else {
        Log::Info("Remote save is shorter span or missing.");
        SettleEventState(eventState, !SaveData::Instance()->IsLoaded());
        mayUploadSave = true;
    }
    if (eventState.fetched == Fetched::Unusable)
        throw UnusableCopy(eventState.error);
}

Routine FirebaseRemoteSave::OverwriteSave(const Json& document, FetchedState eventState)
{
    SaveData& save = *SaveData::Instance();
    const std::string user = userId;
    const bool isMidRun = save.IsLoaded();
    const VehicleType shownType = ShownWorkshopVehicle();
    const bool wasCampaignOpen = CampaignDownloader::Instance()->UnloadCampaign();
    Scene::Use<CloudEventStateLink>().LeaveEventVehicle();
    save.Save();

    const Replacement replaced = ReplaceStoredSave(document, user);
    // A copy that was read and refused is as good as a shorter game's.
    const bool isRead = replaced.isAdopted || !replaced.refusal.empty();
    if (isRead)
        SettleEventState(eventState, replaced.isAdopted || !isMidRun);

    // At start-up, the load is the step that comes next.
    if (isMidRun) {
        Pending<bool> loaded;
        save.TryLoadPrefs([finish = loaded.Callback()] { finish(true); });
        co_await loaded;
        co_await ShowLoadedGame(shownType, wasCampaignOpen);
    }
    mayUploadSave = isRead && user == userId;
    if (!replaced.refusal.empty())
        throw UnusableCopy(eventState.fetched == Fetched::Unusable ? replaced.refusal + " " + eventState.error
                                                                   : replaced.refusal);
}

Routine FirebaseRemoteSave::ShowLoadedGame(VehicleType shownType, bool opensCampaign)
{
    Pending<bool> shown;
    ListenOnce(UIVehicleSelect::Instance()->OnVehicleReady, [finish = shown.Callback()] { finish(true); });
    ShowLoadedWorkshop(shownType);
    co_await shown;
    if (opensCampaign && CampaignActivator::CheckCampaignRequirements())
        CampaignDownloader::Instance()->OpenCampaign();
}

// The cloud's event state can be adopted only just before a load. One that cannot be used was read all the
// same, and leaves nothing to adopt, so the device's goes up in its place. One that a newer game wrote is
// left alone.
void FirebaseRemoteSave::SettleEventState(const FetchedState& eventState, bool canAdopt)
{
    const Fetched fetched = eventState.fetched;
    // Without an error no read was made: the event did not load, and will not in this run.
    if (fetched == Fetched::Failed) {
        if (!eventState.error.empty())
            failures.Failed(STATE_FETCH_FAILED, eventState.error, Now());
        if (!stateRetry && !eventState.error.empty())
            stateRetry = StartRoutine(RetryEventState());
    } else {
        failures.Succeeded(STATE_FETCH_FAILED, Now());
    }
    SettingsStore& store = Engine::Get().store;
    const bool isRead = fetched != Fetched::Failed && fetched != Fetched::Newer;
    const bool isSettled = isRead && (fetched != Fetched::Found || canAdopt);
    if (store.GetString(EVENT_STATE_OWED) == userId && isSettled) {
        if (fetched == Fetched::Found)
            Scene::Use<CloudEventStateLink>().AdoptFetchedEventState();
        store.DeleteKey(EVENT_STATE_OWED);
    }
    mayUploadEventState = isRead && store.GetString(EVENT_STATE_OWED) != userId;
}

// The save was read, so only the state is asked for again, quietly, and settled once it is read. During play
// a state that is owed stays so until the next start adopts it.
Routine FirebaseRemoteSave::RetryEventState()
{
    FetchedState eventState{Fetched::Failed};
    for (RetryPauses pauses; eventState.fetched == Fetched::Failed;) {
        co_await Wait(static_cast<float>(pauses.Next().count()));
        Pending<FetchedState> read;
        Scene::Use<CloudEventStateLink>().FetchEventState(userId, read.Callback());
        eventState = co_await read;
        if (eventState.fetched == Fetched::Failed && eventState.error.empty()) {
            stateRetry.reset();
            co_return;
        }
        if (eventState.fetched == Fetched::Failed)
            failures.Failed(STATE_FETCH_FAILED, eventState.error, Now());
    }
    stateRetry.reset();
    SettleEventState(eventState, !SaveData::Instance()->IsLoaded());
    if (eventState.fetched == Fetched::Unusable)
        Log::Error(fmt::format("{} {}", FETCH_FAILED, Log::Outside(eventState.error)));
}

void FirebaseRemoteSave::SetSynchronising(bool synchronising)
{
    isSynchronising = synchronising;
    SaveData::Instance()->SetComponentEnabled(!synchronising);
    MainUI::Instance()->SetUIBlockActive(synchronising);
}

std::string FirebaseRemoteSave::SavePath() const
{
    return "users/" + SafeName::ForNode(userId) + "/save";
}
