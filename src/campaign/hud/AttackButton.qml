import QtQuick
import Marrowfield.Engine

// The key of a special attack, and below it the wait for the next.
Item {
    id: attack

    property alias icon: button.icon
    property alias buttonName: button.objectName
    property bool isReady
    property alias timeLeft: time.text
    property alias rechargeProgress: bar.value

    signal clicked

    implicitWidth: 72
    implicitHeight: 76

    IconButton {
        id: button

        anchors.fill: parent
        enabled: attack.isReady
        iconSize: 56
        color: Theme.red
        sound: ""
        onClicked: attack.clicked()
    }
    Label {
        id: time

        objectName: "timeLeftText"
        anchors.centerIn: parent
        visible: !attack.isReady
        bold: true
        outlined: true
        font.pixelSize: Theme.textLarge
    }
    ProgressBar {
        id: bar

        objectName: "rechargeProgress"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap - 2 }
        height: 10
        visible: !attack.isReady
        color: Theme.amber
    }
}
