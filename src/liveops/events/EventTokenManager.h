#pragma once

#include "engine/log/FailureLog.h"
#include "engine/scene/Scene.h"
#include "liveops/events/EventData.h"

#include <map>
#include <set>

// The tokens that the current event's prizes hand out. One that the cloud lacks is left out; one that it gave
// no answer for is asked for again, with growing pauses, and its prize shows once it has come.
class EventTokenManager : public Component, public Single<EventTokenManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init();
    // Calls back in a later frame.
    void FetchCurrentEventTokens(std::function<void()> callback);

    // Null for a token that it does not hold.
    EventToken* FindToken(int id);
    // Throws std::invalid_argument for a token that it does not hold.
    EventToken& GetTokenById(int id);

    GenericGameEvent<> OnInitialized;
    // With the id of a token that has come, late or not.
    GenericGameEvent<int> OnTokenAdded;

private:
    void FetchToken(int id, const std::function<void()>& onDone);
    Routine FetchUnansweredTokens();

    std::map<int, EventToken> tokens;
    // Of those that the cloud gave no answer for.
    std::set<int> unanswered;
    std::optional<RoutineId> retry;
    FailureLog failures;
};
