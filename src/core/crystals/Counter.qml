import QtQuick
import Marrowfield.Engine

// A balance in a well, with its icon over the left end.
Item {
    id: counter

    property alias icon: picture.name
    property alias iconName: picture.objectName
    property alias text: label.text
    property alias textName: label.objectName
    property alias textColor: label.color

    Panel {
        anchors { fill: parent; leftMargin: counter.height / 3; topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall }
        sunken: true
        radius: height / 2
        border.color: Theme.edge
    }
    Icon {
        id: picture
        size: counter.height
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: counter.height + Theme.gapSmall; rightMargin: Theme.gapLarge - 2 }
        bold: true
        font.pixelSize: Math.round(counter.height * 0.56)
        horizontalAlignment: Text.AlignRight
    }
}
