import QtQuick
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
    LevelUpGain { id: gain }
}
