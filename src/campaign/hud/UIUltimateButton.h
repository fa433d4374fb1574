#pragma once

#include "engine/pictures/Picture.h"
#include "engine/scene/Component.h"
#include "vehicles/design/VehicleGameDesign.h"

// Calls in one kind of ultimate and then cools down, for as long as it is shown over a running battle.
class UIUltimateButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, icon)
    // A vehicle has opened its kind.
    STATE(bool, hasVehicle)
    STATE(bool, isReady, true)
    STATE(QString, timeLeftText)
    // The share of the cooldown that is left.
    STATE(float, rechargeProgress)

public:
    static Picture IconOf(UltimateType type);

    // Null hides it. A running cooldown goes on.
    void SetVehicle(const VehicleGameDesign* design);
    Q_INVOKABLE void UseUltimate();

private:
    void OnFrame() override;
    void SetRechargeTimeLeft(float seconds);

    const VehicleGameDesign* vehicle = nullptr;
    float rechargeTimeLeft = 0;
};
