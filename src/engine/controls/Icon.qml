import QtQuick
import Marrowfield.Engine

// Draws a Picture, sharp at any window size.
Item {
    id: icon

    property string name
    property real size: 32

    implicitWidth: size
    implicitHeight: size

    Image {
        // In steps, so that resizing the window does not draw every icon again and again.
        readonly property int pixels: Math.ceil(Math.max(icon.width, icon.height) * Stage.pixelsPerUnit / 16) * 16

        anchors.fill: parent
        source: pixels > 0 ? Stage.PictureUrl(icon.name) : ""
        sourceSize.width: pixels
        fillMode: Image.PreserveAspectFit
    }
}
