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
        if (const EventToken* token = EventTokenManager::Instance()->FindToken(tokenId)) {
            tokenImage = token->Icon;
            tokenTitle = token->Name;
            tokenDescription = token->Description;
        }
    }
};
