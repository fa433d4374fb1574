import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

UIVehicleSelectDropdown {
    id: menu

    implicitWidth: 180
    implicitHeight: column.height + 2 * Theme.gap
    visible: isShown

    Blocker {}
    Panel { anchors.fill: parent; color: Theme.panel; border { width: 2; color: Theme.canvas } }
    Column {
        id: column

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gapSmall + 2

        Item {
            width: parent.width
            height: 26

            Label {
                objectName: "vehicleNameText"
                anchors { left: parent.left; right: level.left; rightMargin: Theme.gapSmall }
                height: parent.height
                text: menu.vehicleNameText
                bold: true
            }
            Label { id: level; objectName: "vehicleLevelText"; anchors.right: parent.right; height: parent.height; text: menu.vehicleLevelText; color: Theme.amber }
        }
        StatsButton {
            objectName: "infoButton"
            width: parent.width
            height: Theme.touchSize + 4
            canLevelUp: menu.isLevelUpIndicatorVisible
            onClicked: menu.OnInfoButtonClick()
        }
        Button {
            objectName: "removeButton"
            width: parent.width
            height: Theme.touchSize + 4
            text: "REMOVE"
            textSize: Theme.textBody
            color: Theme.red
            onClicked: menu.OnRemoveButtonClick()
        }
    }
}
