import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// An amount inside a window, such as what was earned while away.
UICurrencyDisplay {
    id: display

    property int textSize: Theme.textHuge

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap

        Icon {
            objectName: "_currencyIcon"
            anchors.verticalCenter: parent.verticalCenter
            name: display._currencyIcon
            size: Math.round(display.textSize * 1.3)
        }
        Label {
            objectName: "_display"
            anchors.verticalCenter: parent.verticalCenter
            text: display._display
            color: Theme.colorOf(display._currencyIcon)
            bold: true
            font.pixelSize: display.textSize
        }
    }
}
