#pragma once

#include "engine/log/FailureLog.h"
#include "engine/scene/Scene.h"
#include "services/save/CloudEventStateLink.h"
#include "vehicles/design/VehicleType.h"
#include "workshop/links/RemoteSaveKeystore.h"

#include <nlohmann/json_fwd.hpp>

// Keeps a signed-in player's save in the cloud, and adopts the cloud's when that is the longer game.
// Nothing is uploaded until a synchronisation has really read what it would replace; one that could not read
// is tried again, at growing intervals, until it can. The same holds for the event state on its own.
class FirebaseRemoteSave : public Component, public RemoteSaveKeystore, public Single<FirebaseRemoteSave> {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isSynchronising)

public:
    void Init(std::string user);
    void DeInit() { Init({}); }

    void SyncRemoteSave(std::function<void()> syncCallback) override;
    void SaveToCloud() override;

private:
    using Fetched = CloudEventStateLink::Fetched;
    using FetchedState = CloudEventStateLink::FetchedState;

    Routine Synchronise(std::function<void()> syncCallback);
    Routine RetrySynchronisation();
    Routine FetchRemoteSave();
    Routine OverwriteSave(const nlohmann::ordered_json& document, FetchedState eventState);
    Routine ShowLoadedGame(VehicleType shownType, bool opensCampaign);
    void SettleEventState(const FetchedState& eventState, bool canAdopt);
    Routine RetryEventState();
    void SetSynchronising(bool synchronising);
    std::string SavePath() const;

    // Empty while nobody is signed in.
    std::string userId;
    bool mayUploadSave = false;
    bool mayUploadEventState = false;
    // Until a synchronisation has read the save.
    bool needsSynchronising = false;
    std::optional<RoutineId> retry;
    // Of the event state alone, whose read got no answer when the save's did.
    std::optional<RoutineId> stateRetry;
    FailureLog failures;
};
