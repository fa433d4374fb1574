import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

GroundGraphics {
    id: sign

    readonly property alias face: face

    // Qt makes a focus scope of whatever serves as a texture, and warns unless it is one already.
    FocusScope {
        id: face

        width: 384
        height: 192
        // With a layer that the texture made itself, Qt 6.4 would use freed memory as the view closes.
        layer.enabled: true

        Rectangle { anchors.fill: parent; color: Theme.panel }
        Rectangle {
            anchors { fill: parent; margins: Theme.gap }
            color: "transparent"
            border { width: 4; color: Theme.canvas }
        }
        Heading {
            objectName: "_nameTexts"
            anchors { fill: parent; margins: 22; bottomMargin: 96 }
            text: sign.nameText
            font.pixelSize: 66
            font.capitalization: Font.MixedCase
        }
        Heading {
            objectName: "_progressTexts"
            anchors { fill: parent; margins: 22; topMargin: 92 }
            text: sign.progressText
            color: Theme.amber
            font.pixelSize: 76
        }
    }
}
