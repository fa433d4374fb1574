#pragma once

#include "engine/controls/Clickable.h"
#include "engine/scene/Scene.h"
#include "vehicles/models/VehicleModel.h"

#include <QPointer>

// A button for each vehicle but the first, which opens it without pay.
class DebugOpenTank : public Component {
    Q_OBJECT
    QML_ELEMENT

    // A button, given the vehicle's name as `text`.
    SCENE_DATA(QQmlComponent*, buttonPrefab)
    // What the buttons are laid out in.
    SCENE_DATA(QQuickItem*, contentSizeFitter)

public:
    void OpenVehicle(VehicleModel& vehicle);

private:
    void OnEnable() override;

    std::vector<std::pair<VehicleType, QPointer<Clickable>>> buttons;
};
