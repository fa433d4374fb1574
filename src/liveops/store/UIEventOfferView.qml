import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Liveops

UIEventOffer {
    id: offer

    width: parent.width
    height: card.height
    visible: isShown

    OfferCard {
        id: card

        title: offer._titleText
        titleName: "_titleText"
        tint: Theme.blue
        background: offer._background

        ProductTile {
            icon: offer._currencyIcon || "event"
            iconName: "_currencyIcon"
            text: offer._currencyText
            textName: "_currencyText"
        }
        ProductTile { icon: "crystal-pack-2"; text: offer.crystals + "\nCrystals" }
        ProductTile { icon: "cash-pack-3"; text: offer.cashText + "\nCash" }
        ProductTile { icon: "coin-pack-3"; text: offer.coinsText + "\nCoins" }

        footer: [
            OfferCountdown {
                Layout.fillWidth: true
                text: offer._timeLeftText
                textName: "_timeLeftText"
                bar { objectName: "_timeLeftFill"; value: offer._timeLeftFill }
            },
            ClaimButton { objectName: "PurchaseCompleted"; onClicked: offer.PurchaseCompleted() }
        ]
    }
}
