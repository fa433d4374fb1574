#pragma once

#include "engine/widgets/UITabButton.h"
#include "vehicles/design/VehicleType.h"

// The header of one vehicle's level-up tab.
class UIVehicleTabButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UITabButton*, toggle)

    STATE(QString, name)

public:
    VehicleType vehicleType{};
};
