#pragma once

#include "engine/scene/Scene.h"

// Checks, each time it is enabled, that the settings store forgets a key that is deleted and written empty.
class PlayerPrefCheck : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char KEY[] = "TEST";

private:
    void OnEnable() override { StartRoutine(Check()); }
    static Routine Check();
};
