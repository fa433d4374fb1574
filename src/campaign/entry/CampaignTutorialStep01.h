#pragma once

#include "engine/scene/Component.h"

// The first step of the campaign's tutorial: the entry that leads from the workshop to the map.
class CampaignTutorialStep01 : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnButtonClick();
};
