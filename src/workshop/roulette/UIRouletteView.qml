pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UIRoulette {
    id: roulette

    required property Item openerSlot
    readonly property bool hasFreeSpins: shownFreeSpins > 0

    anchors.fill: parent
    watchAdButton: watchAd
    crystalsAnimation: crystals

    spinCost: 3
    // These follow the ticks of the sound.
    spinSpeedUpAnimationDuration: 0.5
    spinAnimationDuration: 0.325
    spinLoops: 4
    spinSlowDownAnimationDuration: 2
    // The weights add up to 100.
    prizes: [
        { prizeType: UIRoulette.CRYSTALS, prizeAmount: 15, weight: 3, icon: "crystal-pack-2", label: "15", title: "15 crystals" },
        { prizeType: UIRoulette.BOOST_X2, prizeAmount: 0, weight: 16, icon: "boost-x2", label: "30s", title: "Production x2 for 30 seconds" },
        { prizeType: UIRoulette.TIME_WARP, prizeAmount: 600, weight: 22, icon: "time-warp", label: "10m", title: "A time warp of 10 minutes" },
        { prizeType: UIRoulette.BOOST_X6, prizeAmount: 0, weight: 10, icon: "boost-x6", label: "30s", title: "Production x6 for 30 seconds" },
        { prizeType: UIRoulette.CRYSTALS, prizeAmount: 4, weight: 15, icon: "crystal", label: "4", title: "4 crystals" },
        { prizeType: UIRoulette.SPINS, prizeAmount: 2, weight: 10, icon: "spin", label: "+2", title: "2 free spins" },
        { prizeType: UIRoulette.BOOST_X4, prizeAmount: 0, weight: 14, icon: "boost-x4", label: "30s", title: "Production x4 for 30 seconds" },
        { prizeType: UIRoulette.TIME_WARP, prizeAmount: 3600, weight: 10, icon: "time-warp", label: "1h", title: "A time warp of 1 hour" }
    ]

    Opener {
        objectName: "OpenRouletteWindow"
        parent: roulette.openerSlot
        icon: "roulette"
        text: "Roulette"
        onClicked: roulette.OpenRouletteWindow()

        Badge { objectName: "freeIcon"; visible: roulette.hasFreeSpins }
    }
    Dialog {
        objectName: "rouletteRoot"
        open: roulette.isOpen
        title: "Roulette"
        icon: "roulette"
        closeName: "CloseRouletteWindow"
        onCloseClicked: roulette.CloseRouletteWindow()

        RouletteWheel { Layout.alignment: Qt.AlignHCenter; roulette: roulette }
        Label {
            objectName: "prizeText"
            Layout.fillWidth: true
            text: roulette.wonSegment >= 0 ? roulette.prizes[roulette.wonSegment].title
                                           : roulette.isSpinning ? "Good luck!" : "Every spin wins a prize"
            color: roulette.wonSegment >= 0 ? Theme.amber : Theme.muted
            bold: roulette.wonSegment >= 0
            font.pixelSize: Theme.textLarge
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            spacing: Theme.gap
            enabled: !roulette.isSpinning

            Panel {
                objectName: "freeSpinsRoot"
                Layout.fillHeight: true
                implicitWidth: 120
                visible: roulette.hasFreeSpins
                sunken: true

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Icon { name: "spin"; size: 38 }
                    Label { objectName: "freeSpinsText"; height: 38; text: roulette.shownFreeSpins; bold: true; font.pixelSize: Theme.textTitle }
                }
            }
            Button {
                objectName: "spinButton"
                Layout.fillWidth: true
                implicitHeight: buySpin.implicitHeight
                visible: roulette.hasFreeSpins
                text: "Free spin"
                color: Theme.green
                onClicked: roulette.Spin()
            }
            UIWatchAdButtonView {
                id: watchAd

                objectName: "watchAdButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: !roulette.hasFreeSpins
                caption: "Spin"
            }
            Button {
                id: buySpin

                objectName: "buySpinButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: !roulette.hasFreeSpins
                caption: "Spin"
                icon: "crystal"
                text: roulette.spinCost
                textName: "costText"
                color: Theme.violet
                onClicked: roulette.OnBuyClick()
            }
        }
    }
    Repeater {
        model: [2, 4, 6]

        RewardNotice {
            id: notice

            required property int modelData

            objectName: "boostAnimations"
            icon: "boost-x" + modelData
            text: "Boost started"

            Connections {
                target: roulette
                function onBoostWon(multiplier: int) { if (multiplier === notice.modelData) notice.show() }
            }
        }
    }
    CurrencyFlowAnimationView { id: crystals; objectName: "crystalsAnimation"; anchors.centerIn: parent; currencyIcon: "crystal" }
}
