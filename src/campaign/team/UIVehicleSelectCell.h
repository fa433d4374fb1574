#pragma once

#include "engine/scene/Component.h"
#include "vehicles/design/VehicleType.h"

// One slot of the team, with the icon of the vehicle that stands there.
class UIVehicleSelectCell : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(int, slot)

    STATE(bool, isFilled)
    STATE(QString, vehicleIcon)
    STATE(bool, isLevelUpIndicatorVisible)

public:
    VehicleType CurrentVehicle() const;
    void UpdateVehicle();
};
