#pragma once

#include "engine/scene/Component.h"

// The steps of the campaign's tutorial that lie over the first level.
class CampaignTutorialSteps : public Component {
    Q_OBJECT
    QML_ELEMENT

    // From 1; 0 while none is shown.
    STATE(int, shownStep)

public:
    // Whenever a level opens.
    void CheckTutorialStart(int levelId);
    Q_INVOKABLE void IncreaseTutorialStep();
};
