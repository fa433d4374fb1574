import QtQuick
import Marrowfield.Engine

Column {
    id: countdown

    property alias text: label.text
    property alias textName: label.objectName
    readonly property alias bar: progress

    spacing: Theme.gapSmall

    Row {
        spacing: Theme.gap - 2

        Icon { name: "offline-time"; size: 24 }
        Label { height: 24; text: "Ends in"; outlined: true }
        Label { id: label; height: 24; color: Theme.amber; bold: true; outlined: true }
    }
    ProgressBar { id: progress; width: countdown.width; color: Theme.amber }
}
