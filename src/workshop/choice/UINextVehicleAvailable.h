#pragma once

#include "engine/scene/Scene.h"

// Lights up while the player has the coins for another vehicle.
class UINextVehicleAvailable : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isVehicleAvailable)

public:
    void RefreshState();

private:
    void OnEnable() override { StartRoutine(RefreshEverySecond()); }
    Routine RefreshEverySecond();
};
