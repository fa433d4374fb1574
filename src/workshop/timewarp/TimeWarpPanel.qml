import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// What the free and the advertisement panel have in common. It leaves room on the right for a button.
Panel {
    id: panel

    required property TimeWarpOffer offer
    property string title
    property alias iconName: picture.objectName

    anchors.fill: parent
    sunken: true

    Icon { id: picture; x: Theme.gap + 2; anchors.verticalCenter: parent.verticalCenter; name: panel.offer.warpIcon; size: 76 }
    Column {
        anchors { left: picture.right; leftMargin: Theme.gap + 2; verticalCenter: parent.verticalCenter }
        spacing: Theme.gapSmall - 2

        Label { text: panel.title; bold: true; font.pixelSize: Theme.textLarge }
        Label { text: panel.offer.spanText + " of production at once"; color: Theme.muted; font.pixelSize: Theme.textSmall }
        TimeWarpEarnings { icon: panel.offer.currencyIcon; text: panel.offer.earningsText }
    }
}
