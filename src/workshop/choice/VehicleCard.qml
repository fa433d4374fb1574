import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// A vehicle's picture, flag and name, with room below for its progress or its price.
Panel {
    id: card

    required property UIVehicleIconedButton face
    property bool owned: false

    anchors.fill: parent

    Rectangle {
        id: backdrop

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
        height: 86
        radius: Theme.radius - 2
        border.color: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0; color: card.owned ? Theme.canvas : Qt.lighter(Theme.steel, 1.25) }
            GradientStop { position: 1; color: Qt.darker(card.owned ? Theme.canvas : Theme.steel, 1.35) }
        }

        Icon { objectName: "vehicleIcon"; anchors { fill: parent; margins: 2 } name: card.face.vehicleIcon }
        Icon {
            objectName: "flagsIcon"
            x: Theme.gapSmall
            size: 26
            name: ["flag-axis", "flag-allies", "flag-ussr"][card.face.country] ?? ""
        }
    }
    Label {
        objectName: "vehicleName"
        anchors { left: backdrop.left; right: backdrop.right; top: backdrop.bottom }
        height: 26
        text: card.face.vehicleName
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
}
