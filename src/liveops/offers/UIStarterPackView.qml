import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Liveops

// The sale runs while the store is closed, so only its card is lent to the store.
UIStarterPack {
    id: pack

    required property Item cardSlot

    OfferCard {
        objectName: "promotionSegmentVersion1"
        parent: pack.cardSlot
        width: pack.cardSlot.width
        visible: pack.isOnSale
        title: "Starter pack"
        tint: Theme.green

        ProductTile { icon: "crystal-pack-2"; text: pack.crystals + "\nCrystals" }
        ProductTile { icon: "cash-pack-3"; text: pack.cashText + "\nCash" }
        ProductTile { icon: "coin-pack-3"; text: pack.coinsText + "\nCoins" }

        corner: Label { text: "One time only"; color: Theme.amber; bold: true; outlined: true }
        footer: [
            UIStarterPackTimer {
                id: timer

                Layout.fillWidth: true
                implicitHeight: countdown.height

                OfferCountdown {
                    id: countdown

                    width: timer.width
                    text: timer.starterPackTimeRemainingText
                    textName: "starterPackTimeRemainingText"
                    bar { objectName: "starterPackTimeRemainingProgress"; value: timer.shareLeft }
                }
            },
            ClaimButton { objectName: "OnStarterPackBought"; onClicked: pack.OnStarterPackBought() }
        ]
    }
}
