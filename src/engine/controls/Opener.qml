import QtQuick
import Marrowfield.Engine

// A round badge with a caption, floating over the scene, that opens a window.
Clickable {
    id: opener

    property alias icon: picture.name
    property alias iconName: picture.objectName
    property alias text: label.text
    property alias textName: label.objectName

    implicitWidth: 68
    implicitHeight: 72
    scale: pressed ? 0.92 : 1
    opacity: enabled ? 1 : 0.55

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 58
        height: width
        radius: width / 2
        border { width: 2; color: Theme.canvas }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.olive }
            GradientStop { position: 1; color: Theme.panel }
        }

        Icon { id: picture; anchors { centerIn: parent; verticalCenterOffset: -2 } size: 44 }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 20
        visible: label.text !== ""
        radius: Theme.radiusSmall
        color: Theme.sunken
        border.color: Theme.edge

        Label {
            id: label
            anchors { fill: parent; leftMargin: 3; rightMargin: 3 }
            bold: true
            font.pixelSize: Theme.textSmall - 1
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
