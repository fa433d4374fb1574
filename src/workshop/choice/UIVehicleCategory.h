#pragma once

#include "workshop/choice/UIVehicleButton.h"

// One row of the vehicle choice: a button for each design of a category.
class UIVehicleCategory : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, vehicleButtonPrefab)
    SCENE_DATA(QQuickItem*, buttonsRoot)
    // The value of a VehicleCategory.
    SCENE_DATA(int, category)

public:
    GenericGameEvent<const VehicleGameDesign*> OnVehicleSelect;

Q_SIGNALS:
    void notEnoughCoins();

private:
    void OnFirstFrame() override;
    void OnVehicleButtonClick(const VehicleGameDesign* design) { OnVehicleSelect.Raise(design); }
    void OnDisabledVehicleButtonClick() { Q_EMIT notEnoughCoins(); }
};
