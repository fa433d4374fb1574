pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UIBuyTimeWarpButton {
    id: button

    Layout.fillWidth: true
    implicitHeight: 230

    Deferred { anchors.fill: parent; sourceComponent: CrystalTimeWarpCard { offer: button } }
}
