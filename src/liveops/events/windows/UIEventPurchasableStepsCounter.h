#pragma once

#include "engine/scene/Component.h"

// How many locked steps the player can afford.
class UIEventPurchasableStepsCounter : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(int, count)

private:
    void OnFrame() override;
};
