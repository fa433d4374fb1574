import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// The look of a warp for crystals. Three fit side by side in a dialog, 230 high.
Panel {
    id: card

    required property CrystalTimeWarpOffer offer

    anchors.fill: parent

    Column {
        y: Theme.gap
        width: parent.width
        spacing: Theme.gapSmall - 2

        Icon { objectName: "timWarpIcon"; anchors.horizontalCenter: parent.horizontalCenter; name: card.offer.warpIcon; size: 56 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: card.offer.spanText; bold: true; font.pixelSize: Theme.textTitle }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall

            Label { objectName: "durationText"; text: card.offer.duration; color: Theme.muted; font.pixelSize: Theme.textSmall }
            Label { text: "seconds"; color: Theme.muted; font.pixelSize: Theme.textSmall }
        }
    }
    Panel {
        anchors { left: buyButton.left; right: buyButton.right; bottom: buyButton.top; bottomMargin: Theme.gap - 2 }
        height: 34
        radius: Theme.radiusSmall
        sunken: true

        TimeWarpEarnings {
            anchors.centerIn: parent
            icon: card.offer.currencyIcon
            text: card.offer.earningsText
            textName: "receiveText"
            textSize: Theme.textBody
        }
    }
    Button {
        id: buyButton

        objectName: "buyButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        icon: "crystal"
        text: card.offer.cost
        textName: "costText"
        color: Theme.violet
        onClicked: card.offer.OnBuyButtonClick()
    }
}
