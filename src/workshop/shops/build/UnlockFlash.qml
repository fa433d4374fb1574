import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// A row lights up, and its padlock springs off.
OneShotEffect {
    id: effect

    objectName: "openAnimation"
    anchors.fill: parent

    Rectangle { id: glow; anchors.fill: parent; radius: Theme.radius; color: Theme.coins }
    Rectangle {
        id: rim

        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border { width: 3; color: Theme.coins }
    }
    Icon { id: padlock; anchors.centerIn: parent; name: "lock"; size: 48 }

    ParallelAnimation {
        running: true
        onFinished: effect.Finish()

        NumberAnimation { target: glow; property: "opacity"; from: 0.85; to: 0; duration: 600 }
        NumberAnimation { target: rim; property: "opacity"; to: 0; duration: 1100; easing.type: Easing.InQuad }
        NumberAnimation { target: padlock; property: "scale"; to: 1.7; duration: 500; easing.type: Easing.OutQuad }
        NumberAnimation { target: padlock; property: "rotation"; to: 25; duration: 500 }
        NumberAnimation { target: padlock; property: "opacity"; to: 0; duration: 500; easing.type: Easing.InQuad }
    }
}
