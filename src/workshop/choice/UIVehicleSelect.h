#pragma once

#include "vehicles/look/VehicleMaterialController.h"
#include "workshop/choice/UIVehicleCategory.h"

#include <QQmlListProperty>

// The window in which the player picks the vehicle to build, and buys new ones.
class UIVehicleSelect : public Component, public Single<UIVehicleSelect> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<UIVehicleCategory> vehicleCategories READ Categories CONSTANT)

    STATE(bool, Opened)
    // Only while there is a vehicle to go back to.
    STATE(bool, canClose)

public:
    // For start-up, once the save is loaded. Shows the first open vehicle, and to a player who has several,
    // this window above it.
    void ShowFirstVehicle();
    // Switches the workshop to that vehicle. A switch that is still under way is abandoned.
    void OnVehicleSelect(VehicleModel& model);

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close() { Opened = false; }

    // A workshop vehicle stands, and the screen is bound to it and to cash.
    GenericGameEvent<> OnVehicleReady;

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnVehicleCreated(VehicleMaterialController& vehicle);
    static void HideLoading();
    QQmlListProperty<UIVehicleCategory> Categories() { return {this, &vehicleCategories}; }

    QList<UIVehicleCategory*> vehicleCategories;
};
