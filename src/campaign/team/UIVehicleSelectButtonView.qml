import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Campaign

UIVehicleSelectButton {
    id: entry

    required property ScrollList list
    // While another vehicle waits for a cell.
    property bool isBlocked

    implicitHeight: toggle.height + (isDropDownOpen ? options.height + Theme.gap : 0)
    opacity: isBlocked ? 0.4 : 1
    // The options must not open below the list's edge.
    onHeightChanged: if (isDropDownOpen) list.contentY = Math.min(y, Math.max(list.contentY, y + height - list.height))

    Panel { anchors.fill: parent; border.color: entry.isDropDownOpen ? Theme.canvas : Theme.edge }
    Clickable {
        id: toggle

        objectName: "dropDownToggle"
        width: parent.width
        height: 72
        onClicked: entry.ToggleDropDown()

        Rectangle {
            id: well

            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 5 }
            width: 96
            radius: Theme.radius - 2
            color: Qt.darker(Theme.canvas, 1.12)
            border.color: Theme.outline

            Icon { objectName: "vehicleIcon"; anchors.centerIn: parent; name: entry.vehicleIcon; size: 88 }
        }
        Column {
            anchors { left: well.right; leftMargin: Theme.gap + 4; verticalCenter: parent.verticalCenter }

            Label { objectName: "vehicleName"; text: entry.vehicleName; bold: true; font.pixelSize: Theme.textLarge }
            Label { text: `Lvl ${entry.shownLevel}`; color: Theme.muted }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.gapLarge - 4; verticalCenter: parent.verticalCenter }
            spacing: Theme.gapLarge - 4

            Icon { objectName: "levelUpIndicator"; anchors.verticalCenter: parent.verticalCenter; visible: entry.isLevelUpIndicatorVisible; name: "level-up" }
            IconLabel {
                objectName: "deployedRoot"
                anchors.verticalCenter: parent.verticalCenter
                visible: entry.isDeployed
                icon: "check"
                text: "Deployed"
                color: Theme.cash
                textSize: Theme.textSmall + 1
            }
            Icon { anchors.verticalCenter: parent.verticalCenter; name: entry.isDropDownOpen ? "chevron-up" : "chevron-down"; size: 26 }
        }
    }
    RowLayout {
        id: options

        anchors { left: parent.left; right: parent.right; top: toggle.bottom; leftMargin: Theme.gap; rightMargin: Theme.gap }
        height: Theme.buttonHeight
        visible: entry.isDropDownOpen
        spacing: Theme.gap

        Button {
            objectName: "addToTeamButton"
            Layout.preferredWidth: 220
            visible: !entry.isDeployed && !entry.isSelecting
            icon: "plus"
            text: "ADD TO TEAM"
            textSize: Theme.textBody
            color: Theme.green
            onClicked: entry.AddToTeam()
        }
        Button {
            objectName: "cancelAddButton"
            Layout.preferredWidth: 220
            visible: entry.isSelecting
            text: "CANCEL"
            textSize: Theme.textBody
            color: Theme.steel
            onClicked: entry.CancelAddToTeam()
        }
        Button {
            objectName: "removeFromTeamButton"
            Layout.preferredWidth: 220
            visible: entry.isDeployed
            text: "REMOVE"
            textSize: Theme.textBody
            color: Theme.red
            onClicked: entry.RemoveFromTeam()
        }
        StatsButton {
            objectName: "openVehicleStatsButton"
            Layout.fillWidth: true
            canLevelUp: entry.isLevelUpIndicatorVisible
            onClicked: entry.OpenVehicleStats()
        }
    }
    Blocker { objectName: "selectionBlocker"; visible: entry.isBlocked; preventStealing: false }
}
