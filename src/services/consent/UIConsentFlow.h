#pragma once

#include "engine/scene/Component.h"
#include "workshop/links/ConsentLink.h"

// Tells the player what the game records.
class UIConsentFlow : public Component, public ConsentLink {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isShown)

public:
    void Show() override { isShown = true; }
    Q_INVOKABLE void Close() { isShown = false; }
};
