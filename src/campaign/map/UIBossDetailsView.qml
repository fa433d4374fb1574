import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

UIBossDetails {
    id: details

    Panel { anchors.fill: parent; sunken: true }
    Icon { id: mark; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; name: "boss"; size: 48 }
    Label {
        id: name

        objectName: "bossName"
        anchors { left: mark.right; right: parent.right; top: parent.top; margins: Theme.gap }
        text: details.bossName
        bold: true
        font.pixelSize: Theme.textLarge - 2
    }
    Label {
        id: level

        objectName: "levelName"
        anchors { left: name.left; top: name.bottom; topMargin: 2 }
        text: details.levelName
        color: Theme.muted
    }
    IconLabel {
        objectName: "bossReward"
        anchors { right: name.right; rightMargin: Theme.gapSmall; verticalCenter: level.verticalCenter }
        icon: "coins"
        text: details.bossReward
        color: Theme.coins
        textSize: Theme.textBody
    }
}
