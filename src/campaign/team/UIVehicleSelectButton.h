/*
 * Each button stands for one vehicle model, which Init hands over together with the owning tab.
 * The tab finds a vehicle's button by comparing Type(), and drives the button's states from
 * outside.
 */
#pragma once

#include "engine/scene/Component.h"
#include "vehicles/models/VehicleModel.h"

class UIVehicleSelectTab;

// One vehicle of the inventory, with its options.
class UIVehicleSelectButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, vehicleName)
    STATE(QString, vehicleIcon)
    STATE(int, shownLevel)
    STATE(bool, isDeployed)
    // It waits for a cell.
    STATE(bool, isSelecting)
    STATE(bool, isDropDownOpen)
    STATE(bool, isLevelUpIndicatorVisible)

public:
    void Init(UIVehicleSelectTab& inventory, const VehicleModel& vehicle);
    // Reads through model, which starts as null, so Init has to come first.
    VehicleType Type() const { return model->VehicleType; }
    void UpdateVisuals();

    Q_INVOKABLE void ToggleDropDown();
    Q_INVOKABLE void AddToTeam();
    Q_INVOKABLE void CancelAddToTeam();
    Q_INVOKABLE void RemoveFromTeam();
    Q_INVOKABLE void OpenVehicleStats();

private:
    UIVehicleSelectTab* tab = nullptr;
    const VehicleModel* model = nullptr;
};
