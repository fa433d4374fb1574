import QtQuick
import Marrowfield.Engine

// An amount behind its icon.
Row {
    id: row

    property alias icon: picture.name
    property alias text: label.text
    property alias color: label.color
    property alias outlined: label.outlined
    property int textSize: Theme.textLarge

    spacing: Theme.gapSmall + 2

    Icon {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        visible: name !== ""
        size: Math.round(label.font.pixelSize * 1.35)
    }
    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        bold: true
        font.pixelSize: row.textSize
    }
}
