#pragma once

#include "engine/log/FailureLog.h"
#include "engine/log/OnceLog.h"
#include "engine/scene/Scene.h"
#include "liveops/events/data/EventDocuments.h"
#include "liveops/events/data/EventState.h"

#include <filesystem>
#include <map>

struct PublishedEvent {
    EventDateModel dates;
    EventDataModel data;
};

// Where events come from and where the player's progress in them goes: the cloud, and enciphered files on the
// device. Every request calls back exactly once, with nothing when there is nothing to be had.
class EventDatabase : public Component, public Single<EventDatabase> {
    Q_OBJECT
    QML_ELEMENT

public:
    using EventCallback = std::function<void(const std::optional<PublishedEvent>&)>;

    struct LoadedState {
        std::optional<EventState> state;
        // Empty when the state was read or found missing.
        std::string error;
        // False when the cloud gave no answer, so that nothing is known of its state.
        bool isAnswered = true;
        // Of a state of another data version, whose error is the line that tells it.
        std::optional<int> otherVersion;
    };
    using StateCallback = std::function<void(const LoadedState&)>;

    // Falls back on the device's copies.
    void LoadCurrentEvent(EventCallback loaded);
    // From the device's copies alone.
    static std::optional<PublishedEvent> LoadPreviousEvent(const std::string& id);
    // Told too why the cloud gave no answer, which is empty if it did: a token that it lacks is worth no
    // second read.
    void FetchTokenWithId(
        int id,
        std::function<void(const std::optional<EventTokenModel>&, const std::string& noAnswer)> received);
    // An address that starts with "/" is on the content host. A picture that cannot be had is told once in a
    // run.
    void GetRemoteTexture(const std::string& url, std::function<void(Picture)> callback);
    // The same for each pair of address and callback.
    void GetRemoteTextures(std::vector<std::pair<std::string, std::function<void(Picture)>>> requests);

    // Of the current event: on the device without a user, else in the cloud, unless the cloud has it already.
    // A load sees every earlier save.
    void SaveUserEventState(EventState state, const std::string& userId = {});
    void LoadUserEventState(StateCallback callback, const std::string& userId = {});

    // Publishes the demo event, for a developer. Any other event and its tokens stay as they are.
    void WriteDemoEvent();

    static void ClearTextureCache();
    void ClearSaveCache();

private:
    void FetchEventWithId(const std::string& id, const EventDateModel& dates, EventCallback loaded);
    void SaveDevice(const EventState& state);
    void LoadDevice(StateCallback callback);

    // The number of the latest save. Those that it has overtaken in the worker's queue need not be written.
    std::shared_ptr<std::atomic<int>> latestSave = std::make_shared<std::atomic<int>>();
    // The state that was last saved, before enciphering.
    std::string writtenSave;
    bool isSaveCacheCleared = false;
    bool isStateNodeTooLongTold = false;
    // Of each node, the state last sent to the cloud, while it may have landed or is under way.
    std::map<std::string, std::string> sentStates;
    FailureLog failures;
    std::shared_ptr<OnceLog> pictureReports = std::make_shared<OnceLog>();
};
