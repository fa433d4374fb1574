#pragma once

#include "engine/scene/Component.h"

// A tab header. Of the tabs that share a parent, one is on.
class UITabButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(bool, startsOn)

    STATE(bool, isOn)

public:
    // What a tap does: switches the other tabs off and this one on.
    Q_INVOKABLE void Select();
    void OnTabToggleStateChange(bool on);
    void SetStateWithoutNotify(bool on) { isOn = on; }

    GenericGameEvent<> OnTabOpen;
    GenericGameEvent<> OnTabClose;

private:
    void componentComplete() override;
};
