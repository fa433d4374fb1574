#pragma once

#include "engine/scene/Scene.h"
#include "liveops/events/data/EventState.h"
#include "services/save/CloudEventStateLink.h"
#include "workshop/links/EventStateLink.h"

// Takes the current event's progress into every save, local or in the cloud, and brings it back at a load.
class EventStateKeeper : public Component,
                         public EventStateLink,
                         public CloudEventStateLink,
                         public Single<EventStateKeeper> {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoadEventState(std::function<void()> onFinished) override;
    void SaveEventState() override;
    void ResetEventState() override;

    void FetchEventState(const std::string& userId, std::function<void(FetchedState)> done) override;
    void LeaveEventVehicle() override { OnReset.Raise(); }
    void AdoptFetchedEventState() override;
    void UploadEventState(const std::string& userId) override;

    // Another save is about to take this one's place, so whatever shows the event lets go of it.
    GenericGameEvent<> OnReset;

private:
    std::optional<EventState> fetchedState;
    // Of the reads of the cloud's state, so that only the latest fills fetchedState.
    int fetches = 0;
};
