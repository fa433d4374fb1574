#pragma once

#include "campaign/team/UIVehicleSelectCell.h"
#include "campaign/team/UIVehicleSelectDropdown.h"

#include <QQmlComponent>

// The team's grid. Every change goes into the team at once.
class UIVehiclePositionSelect : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, cellPrefab)
    SCENE_DATA(QQuickItem*, cellsRoot)
    SCENE_DATA(UIVehicleSelectDropdown*, vehicleDropdown)

    // The next cell that is tapped receives the waiting vehicle.
    STATE(bool, positionSelectEnabled)

public:
    // COMING_SOON while none waits for a cell.
    VehicleType SelectedVehicle() const { return selectedVehicle; }
    void SetSelectedVehicle(VehicleType type);

    Q_INVOKABLE void OnPositionSelected(int slot);
    // A vehicle that is dropped on another changes places with it.
    Q_INVOKABLE void OnSimpleDragAndDropEvent(int sourceSlot, int destinationSlot);
    void RemoveVehicle(VehicleType type);

    void ShowDropdownMenu(VehicleType type);
    Q_INVOKABLE void HideDropdownMenu() { vehicleDropdown->isShown = false; }
    void UpdateLevelUpIndicators(VehicleType type, bool affordable);

    GenericGameEvent<int, VehicleType> OnPositionFreed;
    GenericGameEvent<int, VehicleType> OnPositionFilled;
    GenericGameEvent<> OnDropdownShown;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateCells(); }
    void UpdateCells();

    std::vector<UIVehicleSelectCell*> vehicleCells;
    VehicleType selectedVehicle{};
};
