import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine

// One of the event's wide pictures, cut to the room it is given.
Rectangle {
    id: banner

    property string picture
    // Read the first time that it is shown, as an Icon is: most banners wait in closed windows.
    property bool isWanted: false

    Layout.fillWidth: true
    color: Theme.sunken
    onVisibleChanged: if (visible) isWanted = true
    Component.onCompleted: if (visible) isWanted = true

    Image {
        anchors.fill: parent
        source: banner.isWanted ? Stage.PictureUrl(banner.picture) : ""
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle { anchors.fill: parent; color: "transparent"; border { width: 2; color: Theme.outline } }
}
