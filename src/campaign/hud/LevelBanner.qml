import QtQuick
import Marrowfield.Engine

// An announcement that sweeps across the field and takes no taps.
DisableAfterSeconds {
    id: banner

    property alias icon: picture.name
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias text: words.text
    property alias textName: words.objectName
    property color color

    anchors { centerIn: parent; verticalCenterOffset: -240 }
    width: 540
    height: 104
    visible: false
    onVisibleChanged: if (visible) entrance.restart()

    Rectangle { anchors.fill: parent; color: Theme.veil }
    Rectangle { width: parent.width; height: 3; color: banner.color }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: banner.color }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gapLarge

        Icon { id: picture; anchors.verticalCenter: parent.verticalCenter; size: 72 }
        Column {
            Heading { id: heading; font.pixelSize: Theme.textHuge - 4; color: Qt.lighter(banner.color, 1.15) }
            Label { id: words; font.pixelSize: Theme.textLarge }
        }
    }
    ParallelAnimation {
        id: entrance

        NumberAnimation { target: banner; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
        NumberAnimation {
            target: row
            property: "anchors.horizontalCenterOffset"
            from: -140
            to: 0
            duration: 2 * Theme.smooth
            easing.type: Easing.OutCubic
        }
    }
}
