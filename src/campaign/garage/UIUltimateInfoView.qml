import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop
import Marrowfield.Campaign

UIUltimateInfo {
    id: ultimate

    implicitHeight: row.implicitHeight
    levelUpAnimation: gain

    StatRow {
        id: row

        anchors.fill: parent
        visible: ultimate.exists
        dimmed: !ultimate.isOpen
        icon: ultimate.icon
        title: (ultimate.icon === "artillery" ? "Artillery" : "Air raid") + (ultimate.isOpen ? "" : " from Lvl 50")
        note: "Cooldown"
        noteValue: ultimate.cooldown
        noteName: "cooldown"
        value: ultimate.damage
        valueName: "damage"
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
