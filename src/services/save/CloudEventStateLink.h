#pragma once

#include <functional>
#include <string>

// What the cloud save needs of the timed events, whose state travels beside the save. Without events
// there is never anything to carry.
class CloudEventStateLink {
public:
    // Unusable: the cloud answered with something that is no state. Newer: a newer game wrote it, so it is
    // neither adopted nor replaced. Failed: no answer came, so nothing is known.
    enum class Fetched { Found, Missing, Unusable, Newer, Failed };
    struct FetchedState {
        Fetched fetched = Fetched::Missing;
        // Why, when the state is unusable or no answer came.
        std::string error;
    };

    virtual ~CloudEventStateLink() = default;

    // Reads the user's state of the running event from the cloud and holds it, in place of any held
    // before. Calls back exactly once, on the main thread.
    virtual void FetchEventState(const std::string& /*userId*/, std::function<void(FetchedState)> done)
    {
        done({});
    }
    // Called before an adoption: the workshop goes back to an ordinary vehicle, at once.
    virtual void LeaveEventVehicle() {}
    // The held state replaces the device's, stored and in memory. Called only after Fetched::Found.
    virtual void AdoptFetchedEventState() {}
    // Sends the running event's state, if an event runs.
    virtual void UploadEventState(const std::string& /*userId*/) {}
};
