import QtQuick
import Marrowfield.Engine

// A mark on the corner of its parent: something waits there, or this many are held.
Rectangle {
    property alias text: label.text
    property alias textName: label.objectName

    anchors { right: parent.right; top: parent.top; margins: -3 }
    width: Math.max(height, label.implicitWidth + 12)
    height: 24
    radius: height / 2
    color: Theme.red
    border { width: 2; color: Theme.text }

    Label { id: label; anchors.centerIn: parent; text: "!"; bold: true; font.pixelSize: Theme.textSmall }
}
