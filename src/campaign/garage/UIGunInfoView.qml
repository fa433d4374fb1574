import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop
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
    // From the free middle of its own row, so that it crosses no value on its way up.
    TextAnimationContainerView {
        id: gain

        objectName: "levelUpAnimation"
        x: parent.width * 0.55
        y: parent.height / 2
        color: Theme.cash
        textSize: Theme.textTitle
    }
}
