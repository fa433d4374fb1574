import QtQuick
import Marrowfield.Campaign

SpecialAbilityButton {
    id: ability

    objectName: "AirStrikeSpecialAbility"
    implicitWidth: key.implicitWidth
    implicitHeight: key.implicitHeight

    AttackButton {
        id: key

        buttonName: "button"
        icon: "special"
        isReady: ability.isReady
        timeLeft: ability.timeLeftText
        rechargeProgress: ability.rechargeProgress
        onClicked: ability.Use()
    }
}
