#pragma once

#include "engine/scene/Scene.h"
#include "workshop/links/DeepLinkReceiver.h"

// Takes the links that lead into the game, and holds a survey's token back until start-up has finished.
class ProcessDeepLinkManager : public Component,
                               public DeepLinkReceiver,
                               public Single<ProcessDeepLinkManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init() override;
    // A link that carries no token is ignored.
    void OnDeepLinkActivated(std::string_view link);

private:
    void HandOverToken();

    std::string token;
    bool initialized = false;
};
