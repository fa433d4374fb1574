import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop
import Marrowfield.Campaign

UIVehicleStats {
    id: garage

    readonly property bool showsVehicle: page === UIVehicleStats.VEHICLE

    anchors.fill: parent
    tabPrefab: Component { UIVehicleStatsTabView {} }
    tabsRoot: vehiclePage
    vehicleTabButtonPrefab: Component { UIVehicleTabButtonView {} }
    tabButtonsRoot: vehicleTabs
    vehicleSelectTabButton: inventoryTab
    tapToKillTabButton: tapTab
    offlineEarningsTabButton: offlineTab
    vehicleSelectTab: inventory
    coinsDisplay: balance

    onVehicleTabOpened: tabButton => {
        vehicleTabs.forceLayout()
        const centred = tabButton.x + (tabButton.width - strip.width) / 2
        strip.contentX = Math.max(0, Math.min(centred, vehicleTabs.width - strip.width))
    }

    Dialog {
        objectName: "root"
        open: garage.isOpen
        frameWidth: 528
        spacing: Theme.gap + 2
        title: garage.headerText
        titleName: "headerText"
        icon: "garage"
        closeName: "Close"
        onCloseClicked: garage.Close()

        RowLayout {
            visible: !garage.showsVehicle
            spacing: Theme.gapSmall + 2

            UITabButtonView { id: inventoryTab; objectName: "vehicleSelectTabButton"; Layout.fillWidth: true; icon: "team"; text: "Team" }
            UITabButtonView { id: tapTab; objectName: "tapToKillTabButton"; Layout.fillWidth: true; icon: "tap-attack"; text: "Tap" }
            UITabButtonView {
                id: offlineTab

                objectName: "offlineEarningsTabButton"
                Layout.fillWidth: true
                icon: "offline-coins"
                text: "Offline"
            }
        }
        RowLayout {
            visible: garage.showsVehicle
            spacing: Theme.gap

            IconButton { objectName: "OpenVehicleSelect"; icon: "chevron-left"; onClicked: garage.OpenVehicleSelect() }
            Flickable {
                id: strip

                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: vehicleTabs.width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row { id: vehicleTabs; spacing: Theme.gapSmall + 2 }
            }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: 668

            UIVehicleSelectTabView {
                id: inventory

                objectName: "vehicleSelectRoot"
                anchors.fill: parent
                visible: garage.page === UIVehicleStats.INVENTORY
            }
            UITapUpgradeView {
                objectName: "tapToKillRoot"
                anchors.fill: parent
                visible: garage.page === UIVehicleStats.TAP_UPGRADE
            }
            OfflineUpgradePage {
                objectName: "offlineEarningsRoot"
                anchors.fill: parent
                visible: garage.page === UIVehicleStats.OFFLINE_UPGRADE
            }
            Item { id: vehiclePage; anchors.fill: parent; visible: garage.showsVehicle }
        }
        UICurrencyAmountDisplayView { id: balance; Layout.alignment: Qt.AlignHCenter }
    }
}
