import QtQuick
import Marrowfield.Engine

// The picture and the explanation at the head of an upgrade's page.
Panel {
    property alias icon: picture.name
    property alias text: words.text

    implicitHeight: 400
    sunken: true

    Rectangle {
        id: disc

        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 230
        height: width
        radius: width / 2
        border { width: 3; color: Theme.canvas }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.olive }
            GradientStop { position: 1; color: Theme.panel }
        }

        Icon { id: picture; anchors.centerIn: parent; size: 160 }
    }
    Paragraph {
        id: words

        anchors { left: parent.left; right: parent.right; top: disc.bottom; bottom: parent.bottom; margins: 2 * Theme.gapLarge - 8 }
        font.pixelSize: Theme.textLarge - 2
    }
}
