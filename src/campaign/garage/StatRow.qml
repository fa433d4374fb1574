import QtQuick
import Marrowfield.Engine

// One strength of a vehicle: what it is on the left, how much on the right.
Panel {
    id: row

    property alias icon: picture.name
    property alias title: title.text
    // A small line below the title: a word, and a value after it.
    property alias note: note.text
    property alias noteValue: noteValue.text
    property alias noteName: noteValue.objectName
    property alias value: value.markup
    property alias valueName: value.objectName
    property bool dimmed: false

    implicitHeight: 54

    Icon { id: picture; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 40; opacity: row.dimmed ? 0.5 : 1 }
    Column {
        anchors { left: picture.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: -1

        Label { id: title; bold: true; color: row.dimmed ? Theme.muted : Theme.text }
        Row {
            spacing: Theme.gapSmall

            Label { id: note; color: Theme.muted; font.pixelSize: Theme.textSmall }
            Label { id: noteValue; color: Theme.canvas; font.pixelSize: Theme.textSmall }
        }
    }
    RichLabel {
        id: value

        anchors { right: parent.right; rightMargin: Theme.gapLarge - 4; verticalCenter: parent.verticalCenter }
        width: 220
        color: row.dimmed ? Theme.muted : Theme.text
        bold: true
        font.pixelSize: Theme.textLarge
        horizontalAlignment: Text.AlignRight
    }
}
