import QtQuick
import Marrowfield.Engine

// One of the things in an offer, with two lines of text.
Panel {
    property alias icon: picture.name
    property alias iconName: picture.objectName
    property alias text: label.text
    property alias textName: label.objectName
    // Says what it is, where the text only says how much.
    property alias caption: captionLabel.text

    implicitWidth: 108
    implicitHeight: 118
    sunken: true
    color: Theme.veil

    Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gapSmall; size: 64 }
    Label {
        id: captionLabel

        anchors { horizontalCenter: parent.horizontalCenter; bottom: picture.bottom; bottomMargin: -2 }
        color: Theme.amber
        bold: true
        outlined: true
        font.pixelSize: Theme.textSmall
    }
    Paragraph {
        id: label

        anchors { fill: parent; margins: Theme.gapSmall; topMargin: picture.y + picture.height }
        bold: true
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
    }
}
