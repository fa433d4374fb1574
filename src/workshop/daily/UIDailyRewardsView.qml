pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UIDailyRewards {
    id: window

    required property Item openerSlot

    // A prize's look, made when the window is first shown. Its height is known before, so that the list can
    // be scrolled to the next prize as it opens.
    component PrizeRow: Deferred {
        width: parent.width
        height: 68
    }
    component BoostPrize: UIDailyRewardBoost {
        id: boost

        width: parent.width
        height: boostRow.height

        PrizeRow {
            id: boostRow

            sourceComponent: DailyRewardRow {
                reward: boost
                icon: boost.boostIcon
                text: (boost.amount === 1 ? "Boost " : boost.amount + " boosts ") + boost.multiplierText
                notice: rewardAnimation
            }
        }
    }
    component CrystalsPrize: UIDailyRewardCrystals {
        id: crystals

        width: parent.width
        height: crystalsRow.height

        PrizeRow {
            id: crystalsRow

            sourceComponent: DailyRewardRow {
                reward: crystals
                icon: crystals.amount < 20 ? "crystal-pack-1" : crystals.amount < 50 ? "crystal-pack-2" : "crystal-pack-3"
                text: crystals.amountText
                textName: "amountText"
            }
        }
    }
    component SpinPrize: UIDailyRewardSpin {
        id: spins

        width: parent.width
        height: spinsRow.height

        PrizeRow {
            id: spinsRow

            sourceComponent: DailyRewardRow { reward: spins; icon: "spin"; text: spins.amount + " free spins"; notice: rewardAnimation }
        }
    }
    component WarpPrize: UIDailyRewardTimeWarp {
        id: warp

        width: parent.width
        height: warpRow.height

        PrizeRow {
            id: warpRow

            sourceComponent: DailyRewardRow { reward: warp; icon: "time-warp"; text: "Time warp " + warp.durationText }
        }
    }

    anchors.fill: parent
    onIsOpenChanged: list.contentY = isScrolledToEnd ? list.contentHeight - list.height : 0

    Opener {
        objectName: "dailyRewardButton"
        parent: window.openerSlot
        visible: window.isButtonShown
        icon: "daily-reward"
        text: "Daily"
        onClicked: window.OpenDailyRewardWindow()

        Badge {}
    }
    Dialog {
        objectName: "dailyRewardRoot"
        open: window.isOpen
        title: "Daily rewards"
        icon: "daily-reward"
        closeName: "CloseDailyRewardWindow"
        onCloseClicked: window.CloseDailyRewardWindow()

        Paragraph { Layout.fillWidth: true; text: "Come back every day, or the series starts again."; color: Theme.muted }
        ScrollList {
            id: list

            objectName: "scrollView"
            Layout.fillWidth: true
            // Eight prizes and a glimpse of the next.
            implicitHeight: 616

            CrystalsPrize { amount: 5 }
            BoostPrize { boostId: 5 }
            SpinPrize { amount: 2 }
            WarpPrize { duration: 3600 }
            CrystalsPrize { amount: 10 }
            BoostPrize { boostId: 6 }
            CrystalsPrize { amount: 20 }
            SpinPrize { amount: 5 }
            BoostPrize { boostId: 6; amount: 2 }
            WarpPrize { duration: 14400 }
            CrystalsPrize { amount: 25 }
            BoostPrize { boostId: 7 }
            WarpPrize { duration: 43200 }
            CrystalsPrize { amount: 50 }
        }
    }
    RewardNotice { id: rewardAnimation; objectName: "rewardAnimation" }
}
