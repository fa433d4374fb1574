import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine

// What the mechanic says. Its children, such as a button, follow below the words.
Item {
    property alias text: words.text
    default property alias content: column.data

    implicitWidth: Theme.dialogWidth
    implicitHeight: Math.max(mechanic.height, paper.height)

    data: [
        Icon { id: mechanic; anchors.bottom: parent.bottom; name: "mechanic"; size: 112 },
        Rectangle {
            anchors { horizontalCenter: paper.left; bottom: paper.bottom; bottomMargin: 30 }
            width: 20
            height: width
            rotation: 45
            color: Theme.canvas
            antialiasing: true
        },
        Rectangle {
            id: paper

            anchors { left: mechanic.right; leftMargin: Theme.gapLarge; right: parent.right; bottom: parent.bottom }
            height: Math.max(80, column.implicitHeight + 2 * Theme.gapLarge)
            radius: Theme.radiusLarge
            color: Theme.canvas

            ColumnLayout {
                id: column

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gapLarge
                spacing: Theme.gap

                Paragraph {
                    id: words

                    objectName: "hintText"
                    Layout.fillWidth: true
                    color: Theme.ink
                    font.pixelSize: Theme.textLarge - 2
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    ]
}
