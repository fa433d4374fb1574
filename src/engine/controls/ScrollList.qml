import QtQuick
import Marrowfield.Engine

// A column that scrolls, and shows that it does. Its rows take the width of `column`, their parent.
Flickable {
    id: list

    default property alias rows: column.data
    property alias column: column
    property alias spacing: column.spacing

    readonly property bool scrolls: contentHeight > height + 1

    contentHeight: column.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    flickableData: Column {
        id: column
        width: list.width - gutter.width - Theme.gapSmall
        spacing: Theme.gap - 2
    }
    children: Rectangle {
        id: gutter

        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 5
        radius: width / 2
        color: list.scrolls ? Theme.outline : "transparent"

        Rectangle {
            y: list.visibleArea.yPosition * list.height
            width: parent.width
            height: list.visibleArea.heightRatio * list.height
            visible: list.scrolls
            radius: width / 2
            color: Theme.canvas
        }
    }
}
