#pragma once

#include "engine/scene/Component.h"

// The map: one card for each campaign.
class UICampaignSelection : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isOpen)

public:
    void Open() { isOpen = true; }
    void Close() { isOpen = false; }
};
