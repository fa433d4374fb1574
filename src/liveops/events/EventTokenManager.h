#pragma once

#include "engine/scene/Scene.h"
#include "liveops/events/EventData.h"

#include <map>

// The tokens that the current event's prizes hand out. One that cannot be fetched is left out.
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

private:
    void FetchToken(int id, const std::function<void()>& onDone);

    std::map<int, EventToken> tokens;
};
