/*
 * Show copies a vehicle's name, level and type into the menu, and the two click handlers raise
 * that type as events. The menu changes neither the team nor the stats itself; that is left to the
 * listeners.
 */
#pragma once

#include "engine/scene/Component.h"
#include "vehicles/models/VehicleModel.h"

// The menu that opens on a filled cell of the team's grid.
class UIVehicleSelectDropdown : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isShown)
    // The cell that it belongs to.
    STATE(int, slot)
    STATE(QString, vehicleNameText)
    STATE(QString, vehicleLevelText)
    STATE(bool, isLevelUpIndicatorVisible)

public:
    void Show(const VehicleModel& vehicle, int cell)
    {
        selectedVehicleType = vehicle.VehicleType;
        vehicleNameText = vehicle.GameDesign.Name;
        // CampaignLevel counts from 0 but the text from 1, so level 0 reads "lvl 1".
        vehicleLevelText = QString("lvl %1").arg(vehicle.CampaignLevel + 1);
        slot = cell;
        // Comes last, when all texts already belong to the new vehicle.
        isShown = true;
    }

    VehicleType SelectedVehicleType() const { return selectedVehicleType; }

    Q_INVOKABLE void OnInfoButtonClick() { OnStatsRequested.Raise(selectedVehicleType); }
    Q_INVOKABLE void OnRemoveButtonClick() { OnPositionFreed.Raise(selectedVehicleType); }

    GenericGameEvent<VehicleType> OnStatsRequested;
    GenericGameEvent<VehicleType> OnPositionFreed;

private:
    VehicleType selectedVehicleType{};
};
