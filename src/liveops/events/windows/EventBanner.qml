import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine

// One of the event's wide pictures, cut to the room it is given.
Rectangle {
    id: banner

    property string picture

    Layout.fillWidth: true
    color: Theme.sunken

    Image {
        anchors.fill: parent
        source: Stage.PictureUrl(banner.picture)
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle { anchors.fill: parent; color: "transparent"; border { width: 2; color: Theme.outline } }
}
