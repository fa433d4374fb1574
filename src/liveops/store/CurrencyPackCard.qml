import QtQuick
import Marrowfield.Liveops

PackCard {
    id: card

    required property UIBuyCurrencyButton pack

    anchors.fill: parent
    icon: pack._icon
    amount: pack._amountText
    button {
        objectName: "_buyButton"
        text: card.pack._costText
        textName: "_costText"
        enabled: card.pack.isAffordable
        onClicked: card.pack.OnBuyButtonClick()
    }
}
