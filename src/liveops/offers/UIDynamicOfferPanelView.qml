import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Liveops

UIDynamicOfferPanel {
    id: panel

    readonly property var backgrounds: [Theme.violet, Theme.red, Theme.green]

    width: parent.width
    height: card.height
    visible: isShown
    backgroundCount: backgrounds.length
    _cashProduct: cash
    _crystalsProduct: crystals
    _coinsProduct: coins
    _timewarpProduct: timewarp
    _battleTimewarpProduct: battleTimewarp
    _boost2Product: boost2
    _boost4Product: boost4
    _boost6Product: boost6
    _boost8Product: boost8
    _boost10Product: boost10
    _spinsProduct: spins

    OfferCard {
        id: card

        title: "Special offer"
        tint: panel.backgrounds[panel.shownBackground]

        UIDynamicProductView { id: cash; objectName: "_cashProduct"; icon: "cash-pack-3" }
        UIDynamicProductView { id: crystals; objectName: "_crystalsProduct"; icon: "crystal-pack-2" }
        UIDynamicProductView { id: coins; objectName: "_coinsProduct"; icon: "coin-pack-3" }
        UIDynamicProductView { id: timewarp; objectName: "_timewarpProduct"; icon: "time-warp"; caption: "Cash warp" }
        UIDynamicProductView { id: battleTimewarp; objectName: "_battleTimewarpProduct"; icon: "time-warp"; caption: "Coin warp" }
        UIDynamicProductView { id: boost2; objectName: "_boost2Product"; icon: "boost-x2" }
        UIDynamicProductView { id: boost4; objectName: "_boost4Product"; icon: "boost-x4" }
        UIDynamicProductView { id: boost6; objectName: "_boost6Product"; icon: "boost-x6" }
        UIDynamicProductView { id: boost8; objectName: "_boost8Product"; icon: "boost-x8" }
        UIDynamicProductView { id: boost10; objectName: "_boost10Product"; icon: "boost-x10" }
        UIDynamicProductView { id: spins; objectName: "_spinsProduct"; icon: "spin" }

        corner: Rectangle {
            width: discount.width + Theme.gapLarge
            height: 32
            radius: Theme.radiusSmall
            color: Theme.amber
            border.color: Theme.outline

            Row {
                id: discount

                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Label { objectName: "_discountText"; text: panel._discountText; color: Theme.ink; bold: true }
                Label { text: "DEAL"; color: Theme.ink; bold: true }
            }
        }
        footer: [
            OfferCountdown {
                Layout.fillWidth: true
                text: panel._timeLeftText
                textName: "_timeLeftText"
                bar { objectName: "_timeLeftSlider"; value: panel._timeLeftSlider }
            },
            // One for each price tier.
            ClaimButton { objectName: "buyButton"; visible: panel.priceId === 0; onClicked: panel.PurchaseCompleted() },
            ClaimButton { objectName: "buyButton"; visible: panel.priceId === 1; onClicked: panel.PurchaseCompleted() },
            ClaimButton { objectName: "buyButton"; visible: panel.priceId === 2; onClicked: panel.PurchaseCompleted() }
        ]
    }
}
