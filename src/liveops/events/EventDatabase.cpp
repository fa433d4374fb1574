/*
 * Fetches the current event, its tokens and its pictures, and loads and saves the player's state
 * in it. Event data and dates are checked, then cached enciphered in the data folder, and the
 * cache stands in when a fetch fails. The state goes to a cloud node when there is a user id,
 * otherwise to the stored settings and to a file that the worker writes. Both are named after the
 * current event, so EventManager must have one by then. Results come back through callbacks, and
 * the last text sent or written is remembered, so that an unchanged state is not saved again.
 */
#include "liveops/events/EventDatabase.h"

#include "engine/Engine.h"
#include "engine/downloads/ContentHost.h"
#include "engine/files/Files.h"
#include "engine/text/StringUtils.h"
#include "liveops/events/EventManager.h"
#include "liveops/events/data/TestEvent.h"
#include "services/cloud/SafeName.h"
#include "services/database/DatabaseManager.h"
#include "workshop/economy/CurrencyController.h"

namespace fs = std::filesystem;
using CloudJson::Json;

namespace {

constexpr char EVENTS_DATES_PATH[] = "events/dates";
constexpr char EVENTS_DATA_PATH[] = "events/data/";
constexpr char TOKENS_DATA_PATH[] = "events/tokens/";
constexpr char TEXTURES_PATH[] = "textures";
constexpr char UPCOMING_EVENTS_PATH[] = "upcoming_events.data";
// Must stay the name above without its extension: DataCacheName hands it to SafeName, to keep an
// event with this very id from taking over the file of dates.
constexpr char UPCOMING_EVENTS_STEM[] = "upcoming_events";
constexpr char DATA_EXTENSION[] = ".data";
// Begins the name of both the cloud node and the device file. ClearSaveCache finds the files to
// delete by it.
constexpr char SAVE_PREFIX[] = "event_save_";
// The stored settings keep a copy of the device's state. They reach the disk all at once, so that the event's
// progress and the rest of the save, its prizes among them, are never out of step.
constexpr char SAVE_COPY_KEY[] = "event_save";
constexpr std::size_t UPCOMING_EVENT_COUNT = 5;
// Passed to failures both when a save fails and when one succeeds, so the two calls must use the
// same text.
constexpr char CLOUD_SAVE_FAILED[] = "[EVENTS] Error saving to cloud.";

fs::path InDataFolder(const std::string& name)
{
    return Engine::Get().dataFolder->Path() / name;
}

// Never that of the game's own file beside it, whatever the id.
std::string DataCacheName(const std::string& id)
{
    return SafeName::ForFileBeside(id, {UPCOMING_EVENTS_STEM}) + DATA_EXTENSION;
}

const std::string& CurrentEventId()
{
    return EventManager::Instance()->CurrentEvent()->EventId;
}

fs::path GetEventSaveFilePath()
{
    return InDataFolder(SAVE_PREFIX + SafeName::ForFile(CurrentEventId()) + ".mrf");
}

// Measures the longest path at or below a node: one byte, the node's own path, and the longest
// member path in the value. A path of 7 bytes over a longest member path of 10 gives 1 + 7 + 10 =
// 18.
std::size_t KeyPathBytes(const std::string& path, const Json& value = {})
{
    return 1 + path.size() + CloudJson::LongestMemberPath(value);
}

// The event's node is named after its id as it stands: the cloud holds no node under an escaped one that a
// game found, since the event's data was asked for under that same name. Empty when no node can be so named,
// or when the cloud would refuse its path, with the state's members below it.
std::string GetEventSaveNode(const std::string& userId, const Json& state = {})
{
    const std::string& id = CurrentEventId();
    const std::string node = "users/" + SafeName::ForNode(userId) + "/" + SAVE_PREFIX + id;
    // A load passes no state, so its check covers no member paths. A save can therefore be left
    // without a node where the load had one.
    return SafeName::IsNodeName(id) && KeyPathBytes(node, state) <= SafeName::MAX_KEY_PATH_BYTES ? node : "";
}

void TellUnnameable(const std::string& id)
{
    Log::Error(
        fmt::format("[EVENTS] No cloud node can be named after the event id \"{}\", so it is left out.",
                    Log::Outside(id)));
}

// Whether the event's data can be asked for: the service refuses a longer path.
bool IsListable(const std::string& id)
{
    if (!SafeName::IsNodeName(id)) {
        TellUnnameable(id);
        return false;
    }
    if (KeyPathBytes(EVENTS_DATA_PATH + id) > SafeName::MAX_KEY_PATH_BYTES) {
        Log::Error(
            fmt::format("[EVENTS] The event id \"{}\" is too long for the cloud's paths, so it is left out.",
                        Log::Outside(id)));
        return false;
    }
    return true;
}

void TellStateStaysOnDevice(const std::string& id)
{
    Log::Error(
        fmt::format("[EVENTS] The cloud cannot hold the state of the event \"{}\" under its id, which is "
                    "too long for the cloud's paths, so it is kept on this device alone.",
                    Log::Outside(id)));
}

void SaveCache(const std::string& name, const Json& json)
{
    // The job owns copies of the path, the JSON and the cipher, since it may run after this call
    // has returned.
    Engine::Get().worker.Post([file = InDataFolder(name), json, cipher = DatabaseManager::Cipher()] {
        Log::Attempt([&] { Files::Replace(file, cipher.Crypt(CloudJson::Dump(json, true))); });
    });
}

// When Files::Read has no text to give, the result is empty and nothing is logged. Whatever is
// thrown while reading, deciphering or parsing, or by the reader itself, is logged and also gives
// an empty result, so callers need a fallback but no try of their own.
template <class Reader>
auto LoadCache(const std::string& name, Reader read) -> std::optional<decltype(read(Json()))>
try {
    const std::optional<std::string> text = Files::Read(InDataFolder(name));
    if (!text)
        return std::nullopt;
    return read(CloudJson::Parse(DatabaseManager::Cipher().Decrypt(*text)));
} catch (const std::exception& error) {
    Log::Error(fmt::format("[EVENTS] Failed to read {}. {}", Log::Outside(name), Log::Outside(error.what())));
    return std::nullopt;
}

// Turns a failed answer into an exception, so that it takes the same road as a document that
// cannot be read. The result refers into the answer and must not outlive it.
const Json& ValueOf(const CloudAnswer& answer)
{
    if (!answer.Succeeded())
        throw std::runtime_error(answer.error);
    return answer.value;
}

// Three cases end at the cached dates: a failed answer, an unreadable one and an empty one. The
// first two are logged; an empty one is not. Without a usable cache the result is an empty list.
EventDates LoadEventDates(const CloudAnswer& answer)
{
    try {
        if (const Json& json = ValueOf(answer); !json.empty()) {
            EventDates dates = EventDates::FromJson(json);
            // Reached only once the dates have been parsed, so a bad answer cannot replace a good
            // cached copy.
            SaveCache(UPCOMING_EVENTS_PATH, dates.ToJson());
            // The last event may be looked up in this file next.
            Engine::Get().worker.WaitUntilIdle();
            return dates;
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Failed to fetch event dates. {}", Log::Outside(error.what())));
    }
    return LoadCache(UPCOMING_EVENTS_PATH, EventDates::FromJson).value_or(EventDates{});
}

// Throws for a document that cannot be played.
EventDataModel ReadEventData(const std::string& id, const Json& json)
{
    EventDataModel data = EventDataModel::FromJson(json);
    // The id under which the data was asked for replaces whatever the document gave, so that it
    // agrees with the list of dates and the cache's file name.
    data.Id = id;
    data.RequirePlayable({CurrencyController::DEFAULT_CONSTRUCTION_CURRENCY_NAME,
                          CurrencyController::DEFAULT_CAMPAIGN_CURRENCY_NAME});
    return data;
}

std::optional<EventDataModel> LoadDataCache(const std::string& id)
{
    return LoadCache(DataCacheName(id), [&](const Json& json) { return ReadEventData(id, json); });
}

// The nested tries tell two failures apart. A failed answer throws from ValueOf and lands in the
// outer catch; a document that came but cannot be played lands in the inner one. Both fall back to
// the cached copy.
std::optional<EventDataModel> LoadEventData(const std::string& id, const CloudAnswer& answer)
try {
    Log::Info(fmt::format("Event exists: {}", answer.Succeeded() ? "True" : "False"));
    Log::Info("[EVENTS] received json:\n" + Log::Outside(CloudJson::Dump(ValueOf(answer))));
    std::optional<EventDataModel> data;
    try {
        // ValueOf has already thrown for a failed answer, so the value can be used directly here.
        data = ReadEventData(id, answer.value);
    } catch (const std::exception& error) {
        // The fetch itself worked: what came is missing or no event.
        Log::Error(
            fmt::format("Failed to fetch event data {}. {}", Log::Outside(id), Log::Outside(error.what())));
        Log::Error(
            fmt::format("Failed to parse event {} json. {}", Log::Outside(id), Log::Outside(error.what())));
        return LoadDataCache(id);
    }
    // Only a document that passed the check is cached, so the fallback for a later failure is one
    // that could be played.
    SaveCache(DataCacheName(id), data->ToJson());
    return data;
} catch (const std::exception& error) {
    Log::Error(
        fmt::format("Failed to fetch event data {}. {}", Log::Outside(id), Log::Outside(error.what())));
    return LoadDataCache(id);
}

// Under a name that cleaning up leaves alone.
void SetAside(const fs::path& file)
{
    fs::path aside;
    // The empty path gets the loop started, then the number rises until a name is free:
    // "unreadable-1-" and the file's name, then "unreadable-2-" and so on. No such name begins
    // with SAVE_PREFIX, by which ClearSaveCache deletes.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = file.parent_path() / fmt::format("unreadable-{}-{}", number, file.filename().string());
    fs::rename(file, aside);
}

// A missing file is a fresh start: no state and no error. One that cannot be read gives an error
// and is moved aside first, so that the next save does not overwrite it. If moving it fails, the
// error is still returned.
EventDatabase::LoadedState ReadStateFile(const fs::path& file, const StringEncryption& cipher)
try {
    if (!fs::exists(file))
        return {};
    // A file that exists but yields no text throws here and is handled like any unreadable one.
    const std::string text = Files::Read(file).value();
    // A file of plain JSON is accepted as it stands; any other text is deciphered first.
    return {EventState::FromJson(
        CloudJson::Parse(StringEncryption::IsValidJson(text) ? text : cipher.Decrypt(text)))};
} catch (const EventStateVersionError& error) {
    Log::Attempt([&] { SetAside(file); });
    return {.error = error.what(), .otherVersion = error.fileVersion};
} catch (const std::exception& error) {
    Log::Attempt([&] { SetAside(file); });
    return {.error = error.what()};
}

// Nothing when the copy is missing, unreadable or of another event.
std::optional<EventState> ReadSaveCopy(const StringEncryption& cipher)
{
    const std::string& text = Engine::Get().store.GetString(SAVE_COPY_KEY);
    if (StringUtils::IsBlank(text))
        return std::nullopt;
    try {
        EventState state = EventState::FromJson(CloudJson::Parse(cipher.Decrypt(text)));
        // All events share the one key, so a copy left by an earlier event must be refused here.
        if (state.EventId == CurrentEventId())
            return state;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[EVENTS] The stored copy of the event's state cannot be read: {}",
                               Log::Outside(error.what())));
    }
    return std::nullopt;
}

// Keeps apart what the caller must not confuse: no answer (isAnswered is false), an answer that no
// state is stored (no error), and a stored state that cannot be read (an error, with its version
// if that is the reason).
EventDatabase::LoadedState ReadStateNode(const CloudAnswer& answer)
try {
    if (!answer.Succeeded())
        return {.error = answer.error, .isAnswered = false};
    if (answer.value.is_null())
        return {};
    return {EventState::FromJson(answer.value)};
} catch (const EventStateVersionError& error) {
    return {.error = error.what(), .otherVersion = error.fileVersion};
} catch (const std::exception& error) {
    return {.error = error.what()};
}

void DeleteFiles(const fs::path& folder, const std::string& prefix)
{
    // Runs on the worker after the writes already queued, so none of those can bring a file back
    // once it is deleted.
    Engine::Get().worker.Post([folder, prefix] {
        std::error_code ignored;
        // With the error code, a folder that does not exist is simply a loop without entries
        // instead of an exception.
        for (const fs::directory_entry& file : fs::directory_iterator(folder, ignored))
            if (file.path().filename().string().starts_with(prefix))
                fs::remove(file, ignored);
    });
}

} // namespace

void EventDatabase::LoadCurrentEvent(EventCallback loaded)
{
    DatabaseManager::Cloud().Query(EVENTS_DATES_PATH, {"start_time", UPCOMING_EVENT_COUNT},
                                   Callback([this, loaded = std::move(loaded)](const CloudAnswer& answer) {
                                       // One moment serves for all entries. IsCurrent is asked
                                       // before IsListable because the latter logs an error for an
                                       // unusable id, which matters only for an event that is
                                       // running.
                                       const DateTime now = Now();
                                       // One that cannot be had does not hide one listed after it.
                                       for (const auto& [id, dates] : LoadEventDates(answer).entries)
                                           if (dates.IsCurrent(now) && IsListable(id))
                                               return FetchEventWithId(id, dates, loaded);
                                       // Reached when no entry is both current and listable, so
                                       // the caller gets its answer in this case too.
                                       loaded(std::nullopt);
                                   }));
}

void EventDatabase::FetchEventWithId(const std::string& id, const EventDateModel& dates, EventCallback loaded)
{
    Log::Info("Fetching event: " + Log::Outside(id));
    // The id and dates are copied into the callback, since the caller's references point into a
    // list that is gone once its loop ends.
    DatabaseManager::Cloud().Get(
        EVENTS_DATA_PATH + id, Callback([id, dates, loaded = std::move(loaded)](const CloudAnswer& answer) {
            const std::optional<EventDataModel> data = LoadEventData(id, answer);
            loaded(data ? std::optional(PublishedEvent{dates, *data}) : std::nullopt);
        }));
}

// Works from the cached files alone and sends no request. It needs both the event's data and an
// entry for its id in the cached dates; if either is missing, the result is empty.
std::optional<PublishedEvent> EventDatabase::LoadPreviousEvent(const std::string& id)
{
    const std::optional<EventDataModel> data = LoadDataCache(id);
    const EventDates known = LoadCache(UPCOMING_EVENTS_PATH, EventDates::FromJson).value_or(EventDates{});
    for (const auto& [listedId, dates] : known.entries)
        if (data && listedId == id)
            return PublishedEvent{dates, *data};
    return std::nullopt;
}

void EventDatabase::FetchTokenWithId(
    int id, std::function<void(const std::optional<EventTokenModel>&, const std::string& noAnswer)> received)
{
    DatabaseManager::Cloud().Get(
        TOKENS_DATA_PATH + std::to_string(id),
        Callback([id, received = std::move(received)](const CloudAnswer& answer) {
            std::optional<EventTokenModel> token;
            try {
                // The caller tells of a read that got no answer, which may fail for a long while.
                if (answer.Succeeded())
                    token = EventTokenModel::FromJson(answer.value);
            } catch (const std::exception& error) {
                Log::Error(fmt::format("Failed to fetch token data {}. {}", id, Log::Outside(error.what())));
            }
            // Called whether or not there is a token. A document that cannot be read is logged
            // above and gives no token; for a failed request the error is passed on and not logged
            // here.
            received(token, answer.error);
        }));
}

void EventDatabase::GetRemoteTexture(const std::string& url, std::function<void(Picture)> callback)
{
    std::vector<std::pair<std::string, std::function<void(Picture)>>> requests;
    requests.emplace_back(url, std::move(callback));
    // Takes the same path as a whole batch, so the rules for addresses and file names are kept in
    // one place.
    GetRemoteTextures(std::move(requests));
}

void EventDatabase::GetRemoteTextures(
    std::vector<std::pair<std::string, std::function<void(Picture)>>> requests)
{
    std::vector<TextureDownloader::Request> downloads;
    for (auto& [url, callback] : requests) {
        if (StringUtils::IsBlank(url)) {
            // Called before this method returns, as for a refused address below, so a caller must
            // be ready for its callback at once.
            callback({});
            continue;
        }
        // A leading slash marks a path on the content host; anything else is taken as a full
        // address.
        const bool isOnContentHost = url.starts_with('/');
        std::string address = isOnContentHost ? ContentHost::Url(url) : url;
        const QString scheme = QUrl(ToQString(address)).scheme();
        // The scheme is checked only with a remote cloud. With a local one, other schemes such as
        // file: pass as well.
        if (DatabaseManager::Cloud().IsRemote() && scheme != "http" && scheme != "https") {
            if (isOnContentHost)
                pictureReports->Error(
                    "content_host",
                    fmt::format("[EVENTS] The event's pictures on the content host, such as {}, "
                                "are left out: with a remote cloud_host, pictures come over http: "
                                "or https: only. Set content_host to a web host.",
                                Log::Outside(url)));
            else
                pictureReports->Error(
                    url + "\nweb", fmt::format("[EVENTS] Error receiving image {}: It is not a web address.",
                                               Log::Outside(url)));
            callback({});
            continue;
        }
        // The file is named after the part behind the last slash: "/pics/a.png" is stored under
        // "a.png". Without a slash, rfind gives npos, npos + 1 wraps to 0 and the whole text is
        // used. Pictures need different last parts to have files of their own.
        fs::path file = InDataFolder(TEXTURES_PATH) / SafeName::ForFile(url.substr(url.rfind('/') + 1));
        downloads.push_back({std::move(address), std::move(file), std::move(callback)});
    }
    TextureDownloader::GetRemoteTextures(DatabaseManager::Patience(), std::move(downloads), pictureReports);
}

void EventDatabase::SaveUserEventState(EventState state, const std::string& userId)
{
    if (userId.empty())
        return SaveDevice(state);
    // Every save comes here, and the state changes far less often than the rest of the save.
    Json json = state.ToJson();
    // The state is passed along because its member paths count towards the cloud's limit.
    const std::string node = GetEventSaveNode(userId, json);
    if (node.empty()) {
        // std::exchange sets the flag while reading it, so the saves that follow do not log this
        // again.
        if (SafeName::IsNodeName(CurrentEventId()) && !std::exchange(isStateNodeTooLongTold, true))
            TellStateStaysOnDevice(CurrentEventId());
        return;
    }
    std::string text = CloudJson::Dump(json);
    if (const auto sent = sentStates.find(node); sent != sentStates.end() && sent->second == text)
        return;
    // Noted before the answer arrives, so that a save with the same text in the meantime is not
    // sent a second time.
    sentStates[node] = text;
    DatabaseManager::Cloud().Put(
        node, std::move(json), Callback([this, node, text](const CloudAnswer& answer) {
            if (answer.Succeeded())
                return failures.Succeeded(CLOUD_SAVE_FAILED, Now());
            failures.Failed(CLOUD_SAVE_FAILED, answer.error, Now());
            // Forgetting the text lets the next save try again. It is forgotten only if it is
            // still the one noted: a newer state may have been sent since, and its note must stay.
            if (const auto sent = sentStates.find(node); sent != sentStates.end() && sent->second == text)
                sentStates.erase(sent);
        }));
}

void EventDatabase::SaveDevice(const EventState& state)
{
    // A save after ClearSaveCache would bring back what that call deleted.
    if (isSaveCacheCleared)
        return;
    // A completed level saves in every frame, which must neither wear the disk nor keep enciphering the same
    // text.
    const auto json = state.ToJson();
    std::string text = CloudJson::Dump(json);
    if (text == writtenSave)
        return;
    const StringEncryption cipher = DatabaseManager::Cipher();
    // If the copy cannot be stored, writtenSave keeps its old text, so the next save tries again,
    // and the file is not written ahead of the copy.
    if (!Log::Attempt([&] { Engine::Get().store.SetString(SAVE_COPY_KEY, cipher.Crypt(text)); }))
        return;
    writtenSave = std::move(text);
    Engine::Get().worker.Post(
        [json, file = GetEventSaveFilePath(), cipher, latest = latestSave, number = ++*latestSave] {
            // Only the newest queued save is written. If saves 1, 2 and 3 are waiting, the counter
            // stands at 3, so the first two return here and the third writes the file.
            if (number != *latest)
                return;
            try {
                Files::Replace(file, cipher.Crypt(CloudJson::Dump(json, true)));
            } catch (const std::exception& error) {
                Log::Error(fmt::format("[EVENTS] Error saving to device: {}", error.what()));
            }
        });
}

void EventDatabase::LoadUserEventState(StateCallback callback, const std::string& userId)
{
    if (userId.empty())
        return LoadDevice(Callback(std::move(callback)));
    const std::string node = GetEventSaveNode(userId);
    if (node.empty()) {
        // There are two reasons for having no node: the path is too long, or the id cannot name a
        // node at all. Each has its own message.
        if (SafeName::IsNodeName(CurrentEventId()))
            TellStateStaysOnDevice(CurrentEventId());
        else
            TellUnnameable(CurrentEventId());
        // Goes through the dispatcher so that the callback does not run inside this call, just as
        // with an answer from the cloud.
        return Engine::Get().dispatcher.Enqueue(
            [callback = Callback(std::move(callback))]() mutable { callback(LoadedState{}); });
    }
    // Another device may have written it since.
    sentStates.erase(node);
    DatabaseManager::Cloud().Get(node, Callback([callback = std::move(callback)](const CloudAnswer& answer) {
                                     callback(ReadStateNode(answer));
                                 }));
}

// Reads the stored copy if it belongs to this event, otherwise the file. Saves queued earlier keep
// the old counter, which later saves no longer raise, so the newest of them still writes its file
// before the worker gets to this load.
void EventDatabase::LoadDevice(StateCallback callback)
{
    // A save that follows must not overtake one that this load waits for.
    latestSave = std::make_shared<std::atomic<int>>();
    // Makes the first save after a load go through even if its text equals the last one written.
    writtenSave.clear();
    Engine& engine = Engine::Get();
    // In a later frame all the same, as from the file.
    if (auto copy = ReadSaveCopy(DatabaseManager::Cipher())) {
        engine.dispatcher.Enqueue(
            [callback = std::move(callback), loaded = LoadedState{std::move(copy)}] { callback(loaded); });
        return;
    }
    // The path and the cipher are worked out now, on the calling thread, so the job does not
    // depend on which event is current when it runs.
    engine.worker.Post([&dispatcher = engine.dispatcher, file = GetEventSaveFilePath(),
                        cipher = DatabaseManager::Cipher(), callback = std::move(callback)] {
        // The capture reads the file here on the worker; only the callback, with the finished
        // result, is left to the dispatcher.
        dispatcher.Enqueue([callback, loaded = ReadStateFile(file, cipher)] { callback(loaded); });
    });
}

void EventDatabase::WriteDemoEvent()
{
    const TestEvent demo(Now());
    const std::string id = TestEvent::ID;
    // Makes one callback for each write, holding the name to report, since the writes succeed or
    // fail independently.
    const auto reportOn = [](std::string node) {
        return [node = std::move(node)](const CloudAnswer& answer) {
            if (answer.Succeeded())
                Log::Info("[EVENTS] Wrote the demo event's " + node);
            else
                Log::Error(
                    fmt::format("[EVENTS] Failed to write the demo event's {}. {}", node, answer.error));
        };
    };
    CloudDatabase& cloud = DatabaseManager::Cloud();
    // The dates path has no slash at its end, because LoadCurrentEvent queries that node itself;
    // the data and token paths bring their own.
    cloud.Put(std::string(EVENTS_DATES_PATH) + "/" + id, demo.Dates.ToJson(), reportOn("dates"));
    cloud.Put(EVENTS_DATA_PATH + id, demo.Data.ToJson(), reportOn("data"));
    // Token by token: the tokens of other events share the node.
    for (const EventTokenModel& token : demo.Tokens)
        cloud.Put(TOKENS_DATA_PATH + std::to_string(token.Id), token.ToJson(),
                  reportOn(fmt::format("token {}", token.Id)));
}

void EventDatabase::ClearTextureCache()
{
    DeleteFiles(InDataFolder(TEXTURES_PATH), "");
}

void EventDatabase::ClearSaveCache()
{
    // Set first, so that no later save writes again. The files are deleted by prefix, which covers
    // those of earlier events as well as the current one.
    isSaveCacheCleared = true;
    Engine::Get().store.DeleteKey(SAVE_COPY_KEY);
    DeleteFiles(Engine::Get().dataFolder->Path(), SAVE_PREFIX);
}
