import QtQuick
import Marrowfield.Engine

// Draws a Picture, sharp at any window size.
Item {
    id: icon

    property string name
    property real size: 32
    // Drawn the first time that it is shown, since most icons wait in windows that may never open; a picture
    // from a file is drawn at once, so it is there in the first frame that shows it.
    property bool isWanted: false

    implicitWidth: size
    implicitHeight: size
    onVisibleChanged: if (visible) isWanted = true
    Component.onCompleted: if (visible) isWanted = true

    Image {
        // In steps, so that resizing the window does not draw every icon again and again.
        readonly property int pixels: Math.ceil(Math.max(icon.width, icon.height) * Stage.pixelsPerUnit / 16) * 16

        anchors.fill: parent
        source: icon.isWanted && pixels > 0 ? Stage.PictureUrl(icon.name) : ""
        sourceSize.width: pixels
        fillMode: Image.PreserveAspectFit
    }
}
