#pragma once

#include "engine/scene/Scene.h"
#include "vehicles/models/VehicleModel.h"

// Stands for one vehicle design in the vehicle choice.
class UIVehicleButton : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Null until one is set.
    const VehicleGameDesign* Vehicle() const { return vehicle; }
    virtual void SetVehicle(const VehicleGameDesign& design) { vehicle = &design; }

    GenericGameEvent<const VehicleGameDesign*> OnClick;
    GenericGameEvent<> OnDisabledClick;

protected:
    // Null for a design that cannot be built yet.
    VehicleModel* FindModel() const;

private:
    const VehicleGameDesign* vehicle = nullptr;
};

// Shows the vehicle's name, picture and flag.
class UIVehicleIconedButton : public UIVehicleButton {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its kinds are placed.")

    STATE(QString, vehicleName)
    STATE(QString, vehicleIcon)
    // The value of its VehicleCountry, or -1.
    STATE(int, country, -1)

public:
    void SetVehicle(const VehicleGameDesign& design) override;
    void SetIcon(const Picture& icon) { vehicleIcon = icon; }
};

// A vehicle that the player owns.
class UIOpenVehicleButton : public UIVehicleIconedButton {
    Q_OBJECT
    QML_ELEMENT

    STATE(float, progress)
    STATE(QString, buildProgress)
    STATE(bool, isSelected)

public:
    void SetVehicle(const VehicleGameDesign& design) override;
    Q_INVOKABLE void OnButtonClick() { OnClick.Raise(Vehicle()); }

private:
    // The window may be open while a vehicle arrives or a save is loaded.
    void OnFrame() override { UpdateState(); }
    void UpdateState();
    bool IsSelectedVehicle() const;

    Memo<float> shownProgress;
};

// A vehicle that is for sale.
class UIAvailableVehicleButton : public UIVehicleIconedButton {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, vehiclePriceCoins)
    STATE(bool, isAffordable)

public:
    void SetVehicle(const VehicleGameDesign& design) override;
    Q_INVOKABLE void OnButtonClick();
    Q_INVOKABLE void OnDisabledButtonClick() { OnDisabledClick.Raise(); }

private:
    void OnFrame() override { isAffordable = CanAfford(); }
    bool CanAfford() const;
};

class UIComingSoonVehicleButton : public UIVehicleIconedButton {
    Q_OBJECT
    QML_ELEMENT
};

// One place in the vehicle choice, which shows whichever of its three faces fits.
class UICombinedVehicleButton : public UIVehicleButton {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIOpenVehicleButton*, open)
    SCENE_DATA(UIAvailableVehicleButton*, available)
    SCENE_DATA(UIComingSoonVehicleButton*, comingSoon)

public:
    void SetVehicle(const VehicleGameDesign& design) override;
    void UpdateActiveButton();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateActiveButton(); }
    void OnFrame() override { UpdateActiveButton(); }
};
