#pragma once

#include "campaign/team/UIVehiclePositionSelect.h"
#include "campaign/team/UIVehicleSelectButton.h"

// The garage's inventory: the player's vehicles beside the team's grid. At most one of them shows its
// options.
class UIVehicleSelectTab : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, vehicleButtonPrefab)
    SCENE_DATA(QQuickItem*, vehicleButtonsRoot)
    SCENE_DATA(UIVehiclePositionSelect*, vehiclePositionSelect)

public:
    void GenerateVehicleButtons();
    // No vehicle waits for a cell, and no menu is open.
    void ResetSelection();
    void UpdateLevelUpIndicators(VehicleType type, bool affordable);

    // For both, COMING_SOON means none.
    void SelectPositionFor(VehicleType type);
    void ShowOptions(VehicleType type);

    GenericGameEvent<VehicleType> OnStatsRequested;

private:
    void OnCreate() override;
    void HideDropdownMenu();
    void UpdateButtons();

    std::vector<UIVehicleSelectButton*> vehicleButtons;
};
