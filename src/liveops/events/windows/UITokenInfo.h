#pragma once

#include "liveops/events/EventTokenManager.h"

// Presents the token that an event hands out.
class UITokenInfo : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, tokenImage)
    STATE(QString, tokenTitle)
    STATE(QString, tokenDescription)

public:
    void Init(int tokenId)
    {
        EventTokenManager& manager = *EventTokenManager::Instance();
        if (const EventToken* token = manager.FindToken(tokenId)) {
            tokenImage = token->Icon;
            tokenTitle = token->Name;
            tokenDescription = token->Description;
            return;
        }
        // One that the cloud gave no answer for yet shows when it comes.
        Listen(manager.OnTokenAdded, [this, tokenId](int added) {
            if (added == tokenId)
                Init(tokenId);
        });
    }
};
