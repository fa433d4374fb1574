import QtQuick
import QtQuick.Layouts
import Marrowfield.Workshop

UIBuyTimeWarpButton {
    id: button

    Layout.fillWidth: true
    implicitHeight: 230

    CrystalTimeWarpCard { offer: button }
}
