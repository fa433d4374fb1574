import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

UICampaignPrestigeIndicator {
    id: indicator

    implicitWidth: 140
    implicitHeight: 52

    Panel { anchors.fill: parent; color: Theme.panel }
    Icon { id: mark; x: Theme.gap - 2; anchors.verticalCenter: parent.verticalCenter; name: "prestige"; size: 40 }
    Column {
        anchors { left: mark.right; right: parent.right; margins: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        spacing: -2

        Label { width: parent.width; text: "Coin prestige"; color: Theme.muted; font.pixelSize: Theme.textSmall }
        Label { objectName: "prestigeText"; width: parent.width; text: indicator.prestigeText; color: Theme.coins; bold: true }
    }
}
