import QtQuick
import Marrowfield.Engine

// One limit of the offline earnings: its icon, what it is, and its value.
Row {
    property alias icon: picture.name
    property alias iconName: picture.objectName
    property alias caption: caption.text
    property alias text: value.text
    property alias textName: value.objectName

    anchors.centerIn: parent
    spacing: Theme.gap

    Icon { id: picture; anchors.verticalCenter: parent.verticalCenter; size: 40 }
    Column {
        Label { id: caption; color: Theme.muted; font.pixelSize: Theme.textSmall }
        Label { id: value; bold: true; font.pixelSize: Theme.textLarge }
    }
}
