import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// The plate of a shop item: its picture in a well, its name, and room for details and for a button.
Panel {
    id: row

    required property ShopItem item
    property alias title: title.text
    property string iconName: "itemIcon"
    property bool dimmed: false
    // Where the details begin and end, and where the button lies.
    readonly property real detailsX: well.x + well.width + Theme.gap + 2
    readonly property real detailsWidth: buttonX - detailsX - Theme.gap - 2
    readonly property real buttonWidth: 136
    readonly property real buttonX: width - buttonWidth - Theme.gap + 1
    // The share of the details' width that the name may take.
    property real titleShare: 1
    // The list whose column holds the item. Scrolled out of its sight, the row is not drawn, which spares the
    // scene graph the geometry of a long list.
    property Flickable scroller: null
    readonly property bool isInSight: !scroller || (item.y + item.height > scroller.contentY - item.height
                                                    && item.y < scroller.contentY + scroller.height + item.height)

    anchors.fill: parent
    opacity: isInSight ? 1 : 0
    color: dimmed ? Qt.darker(Theme.panel, 1.05) : Theme.raised
    border.color: dimmed ? Theme.raised : Theme.edge

    Rectangle {
        id: well

        x: 5
        y: 5
        width: 76
        height: parent.height - 10
        radius: Theme.radius - 2
        color: row.dimmed ? Theme.raised : Qt.darker(Theme.canvas, 1.12)
        border.color: Theme.outline

        Icon {
            id: picture

            objectName: row.iconName
            anchors { fill: parent; margins: 2 }
            name: row.item.itemIcon
            opacity: row.dimmed ? 0.4 : 1
        }
    }
    Label {
        id: title

        objectName: "itemNameText"
        x: row.detailsX
        y: 5
        width: row.detailsWidth * row.titleShare
        height: 26
        color: row.dimmed ? Theme.muted : Theme.text
        bold: true
        font.pixelSize: Theme.textBody + 1
    }
    Rectangle { id: flash; anchors.fill: parent; visible: opacity > 0; opacity: 0; radius: row.radius; color: Theme.amber }

    ParallelAnimation {
        id: cheer

        NumberAnimation { target: flash; property: "opacity"; from: 0.4; to: 0; duration: 2 * Theme.smooth }
        NumberAnimation { target: picture; property: "scale"; from: 1.3; to: 1; duration: Theme.smooth }
    }
    Connections {
        target: row.item

        function onGranted() { cheer.restart() }
    }
}
