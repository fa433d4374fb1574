import QtQuick
import QtQuick.Layouts
import Marrowfield.Workshop
import Marrowfield.Campaign

UIBuyCampaignTimeWarpButton {
    id: button

    Layout.fillWidth: true
    implicitHeight: 230

    CrystalTimeWarpCard { offer: button }
}
