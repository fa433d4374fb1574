import QtQuick
import Marrowfield.Engine

UITabButton {
    id: tab

    property alias text: content.text
    property alias icon: content.icon

    implicitWidth: content.implicitWidth + 2 * Theme.gapLarge
    implicitHeight: Theme.touchSize + Theme.gapSmall

    Panel { objectName: "inactiveState"; anchors.fill: parent; visible: !tab.isOn; sunken: true }
    Rectangle {
        objectName: "activeState"
        anchors.fill: parent
        visible: tab.isOn
        radius: Theme.radius
        border { width: 2; color: Theme.canvas }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.olive, 1.2) }
            GradientStop { position: 1; color: Qt.darker(Theme.olive, 1.15) }
        }
    }
    Clickable {
        id: button

        objectName: "button"
        anchors.fill: parent
        onClicked: tab.Select()

        IconLabel {
            id: content
            anchors { centerIn: parent; verticalCenterOffset: button.pressed ? 2 : 0 }
            opacity: tab.isOn ? 1 : 0.65
        }
    }
}
