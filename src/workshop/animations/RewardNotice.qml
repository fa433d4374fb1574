import QtQuick
import Marrowfield.Engine

// Announces a prize for a moment. It takes no input, and belongs outside the window that the prize closes.
Panel {
    id: notice

    property alias icon: picture.name
    property alias text: label.text

    function show() { play.restart() }

    anchors.centerIn: parent
    width: Math.max(220, label.implicitWidth + 3 * Theme.gapLarge)
    height: 190
    visible: play.running
    radius: Theme.radiusLarge
    color: Theme.panel
    border { width: 3; color: Theme.amber }

    Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gapLarge; size: 110 }
    Label {
        id: label

        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: Theme.gap }
        bold: true
        font.pixelSize: Theme.textTitle
    }
    SequentialAnimation {
        id: play

        PropertyAction { target: notice; property: "opacity"; value: 1 }
        NumberAnimation { target: notice; property: "scale"; from: 0.3; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1100 }
        NumberAnimation { target: notice; property: "opacity"; to: 0; duration: Theme.smooth }
    }
}
