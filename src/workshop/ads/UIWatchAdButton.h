#pragma once

#include "engine/scene/Component.h"

// A button whose price is an advertisement. The window that owns it pays the reward.
class UIWatchAdButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnButtonClick();

    // Raised before the advertisement is asked for.
    GenericGameEvent<> OnClick;
    GenericGameEvent<> OnAdWatched;
};
