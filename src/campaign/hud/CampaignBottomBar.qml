import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Campaign

// The ways to the workshop, the map, the time warps and the garage.
Rectangle {
    id: bar

    required property CampaignController campaign
    required property UIVehicleStats garage
    property bool hasTimeWarp
    readonly property alias timeWarpSlot: timeWarpSlot
    readonly property alias workshopButton: workshopButton
    readonly property alias garageButton: garageButton

    anchors.bottom: parent.bottom
    width: parent.width
    height: 84
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.raised }
        GradientStop { position: 1; color: Theme.panel }
    }

    Blocker {}
    Rectangle { width: parent.width; height: 2; color: Theme.outline }
    RowLayout {
        anchors.centerIn: parent
        width: 520
        height: 64
        spacing: Theme.gap

        Button {
            id: workshopButton

            objectName: "Close"
            Layout.fillWidth: true
            Layout.fillHeight: true
            icon: "workshop"
            iconSize: 36
            textSize: Theme.textBody
            text: "Workshop"
            color: Theme.steel
            onClicked: bar.campaign.Close()
        }
        Button {
            objectName: "OpenMap"
            Layout.fillWidth: true
            Layout.fillHeight: true
            enabled: bar.campaign.isLevelShown
            icon: "map"
            iconSize: 36
            textSize: Theme.textBody
            text: "Map"
            color: Theme.steel
            onClicked: bar.campaign.OpenMap()
        }
        Item { id: timeWarpSlot; Layout.preferredWidth: 112; Layout.fillHeight: true; visible: bar.hasTimeWarp }
        Button {
            id: garageButton

            objectName: "OpenVehicleSelect"
            Layout.fillWidth: true
            Layout.fillHeight: true
            icon: "garage"
            iconSize: 36
            textSize: Theme.textBody
            text: "Garage"
            // Gold only while the garage is open, like a tab that is chosen.
            color: bar.garage.isOpen ? Theme.amber : Theme.steel
            onClicked: bar.garage.OpenVehicleSelect()
        }
    }
}
