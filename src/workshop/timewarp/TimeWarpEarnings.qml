import QtQuick
import Marrowfield.Engine

// What a warp pays, behind the icon of its currency.
Row {
    id: row

    property alias icon: picture.name
    property alias text: label.text
    property string textName: "earningsText"
    property int textSize: Theme.textTitle

    spacing: Theme.gap - 2

    Icon {
        id: picture

        objectName: "currencyIcon"
        anchors.verticalCenter: parent.verticalCenter
        size: Math.round(row.textSize * 1.3)
    }
    Label {
        id: label

        objectName: row.textName
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.colorOf(picture.name)
        bold: true
        font.pixelSize: row.textSize
    }
}
