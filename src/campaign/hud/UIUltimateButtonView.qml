import QtQuick
import Marrowfield.Campaign

UIUltimateButton {
    id: ultimate

    implicitWidth: key.implicitWidth
    implicitHeight: key.implicitHeight
    visible: hasVehicle

    AttackButton {
        id: key

        buttonName: "button"
        icon: ultimate.icon
        isReady: ultimate.isReady
        timeLeft: ultimate.timeLeftText
        rechargeProgress: ultimate.rechargeProgress
        onClicked: ultimate.UseUltimate()
    }
}
