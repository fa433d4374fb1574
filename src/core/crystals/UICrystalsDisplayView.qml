import QtQuick
import Marrowfield.Engine
import Marrowfield.Core

UICrystalsDisplay {
    id: display

    implicitWidth: 124
    implicitHeight: Theme.touchSize

    Counter {
        anchors.fill: parent
        icon: "crystal"
        text: display._text
        textName: "_text"
        textColor: Theme.crystals
    }
}
