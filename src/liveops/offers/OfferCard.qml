import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine

// The look of everything that is on sale for a time: a title, what it holds, and a footer with the countdown.
Rectangle {
    id: card

    property alias title: heading.text
    property alias titleName: heading.objectName
    property color tint: Theme.olive
    // A picture that takes the place of the rays.
    property string background
    property alias footer: footerRow.data
    // Beside the title.
    property alias corner: cornerSlot.data
    default property alias products: grid.data
    // Its picture is read the first time that it is shown, as an Icon's is.
    property bool isWanted: false

    width: parent.width
    height: footerRow.y + footerRow.height + Theme.gap + 2
    radius: Theme.radius
    border { width: 2; color: Theme.amber }
    onVisibleChanged: if (visible) isWanted = true
    Component.onCompleted: if (visible) isWanted = true
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.darker(card.tint, 1.1) }
        GradientStop { position: 1; color: Qt.darker(card.tint, 2.6) }
    }

    data: [
        Item {
            anchors { fill: parent; margins: 3 }
            clip: true

            Icon { anchors.centerIn: parent; visible: card.background === ""; name: "sunburst"; size: card.width * 1.2 }
            Image {
                objectName: "_background"
                anchors.fill: parent
                source: card.isWanted ? Stage.PictureUrl(card.background) : ""
                fillMode: Image.PreserveAspectCrop
                opacity: 0.6
            }
        },
        Heading {
            id: heading

            x: Theme.gapLarge
            y: Theme.gapSmall
            width: cornerSlot.x - x - Theme.gap
            height: Theme.touchSize
            outlined: true
            font.pixelSize: Theme.textLarge
            horizontalAlignment: Text.AlignLeft
        },
        Row {
            id: cornerSlot
            anchors { right: parent.right; rightMargin: Theme.gap + 2; verticalCenter: heading.verticalCenter }
        },
        Grid {
            id: grid

            anchors { horizontalCenter: parent.horizontalCenter; top: heading.bottom; topMargin: 2 }
            columns: 4
            spacing: Theme.gap - 2
        },
        RowLayout {
            id: footerRow

            anchors { left: parent.left; right: parent.right; top: grid.bottom; margins: Theme.gap + 2 }
            spacing: Theme.gapLarge
        }
    ]
}
