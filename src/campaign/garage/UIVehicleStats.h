#pragma once

#include "campaign/garage/UIVehicleStatsTab.h"
#include "campaign/garage/UIVehicleTabButton.h"
#include "campaign/team/UIVehicleSelectTab.h"
#include "workshop/displays/UICurrencyDisplay.h"

// The garage: the team, the vehicles' levels, and the tap and offline upgrades. The battle is frozen while it
// is open.
class UIVehicleStats : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Page { INVENTORY, TAP_UPGRADE, OFFLINE_UPGRADE, VEHICLE };
    Q_ENUM(Page)

    SCENE_DATA(QQmlComponent*, tabPrefab)
    SCENE_DATA(QQuickItem*, tabsRoot)
    SCENE_DATA(QQmlComponent*, vehicleTabButtonPrefab)
    SCENE_DATA(QQuickItem*, tabButtonsRoot)
    SCENE_DATA(UITabButton*, vehicleSelectTabButton)
    SCENE_DATA(UITabButton*, tapToKillTabButton)
    SCENE_DATA(UITabButton*, offlineEarningsTabButton)
    SCENE_DATA(UIVehicleSelectTab*, vehicleSelectTab)
    SCENE_DATA(UIUltimatePanel*, ultimatePanel)
    SCENE_DATA(UICurrencyDisplay*, coinsDisplay)

    STATE(bool, isOpen)
    STATE(Page, page)
    STATE(QString, headerText, "INVENTORY")

public:
    Q_INVOKABLE void OpenVehicleSelect();
    // With the team's menu on the cell of that vehicle.
    void OpenVehicleSelect(VehicleType type);
    Q_INVOKABLE void OpenTapToKillStats();
    Q_INVOKABLE void OpenOfflineEarningsStats();
    void OpenVehicleStats(VehicleType type);
    Q_INVOKABLE void OpenPanzerIVehicleStats() { OpenVehicleStats(VehicleType::PANZER1); }

    // Unless it is forced, it refuses to leave the team empty.
    Q_INVOKABLE void Close(bool force = false);
    // After a prestige.
    void ResetUI();

Q_SIGNALS:
    void vehicleTabOpened(QQuickItem* tabButton);

private:
    void OnCreate() override;
    void OnFrame() override;

    void OpenWindow(Page newPage);
    void GenerateVehicleTabs();

    // A vehicle gets its tab when the garage first finds it open.
    std::map<VehicleType, UIVehicleStatsTab*> tabs;
    std::vector<UIVehicleTabButton*> tabButtons;
};
