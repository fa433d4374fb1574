import QtQuick
import Marrowfield.Campaign

UIGunInfo {
    id: gun

    width: parent.width
    implicitHeight: row.implicitHeight
    levelUpAnimation: gain

    StatRow {
        id: row

        anchors.fill: parent
        icon: "damage"
        title: gun.gunName
        note: "Reload"
        noteValue: gun.gunReloadSpeedText
        noteName: "gunReloadSpeedText"
        value: gun.gunDamageText
        valueName: "gunDamageText"
    }
    LevelUpGain { id: gain }
}
