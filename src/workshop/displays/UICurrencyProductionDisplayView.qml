import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

UICurrencyProductionDisplay {
    id: display

    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment

    implicitWidth: 140
    implicitHeight: 24

    Label {
        id: label

        objectName: "_productionText"
        anchors.fill: parent
        text: display._productionText
        bold: true
        outlined: true
        horizontalAlignment: Text.AlignHCenter
    }
}
