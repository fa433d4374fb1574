pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UIDailyRewards {
    id: window

    required property Item openerSlot

    component BoostPrize: UIDailyRewardBoost {
        id: boost

        width: parent.width
        height: boostRow.height

        DailyRewardRow {
            id: boostRow

            reward: boost
            icon: boost.boostIcon
            text: (boost.amount === 1 ? "Boost " : boost.amount + " boosts ") + boost.multiplierText
            notice: rewardAnimation
        }
    }
    component CrystalsPrize: UIDailyRewardCrystals {
        id: crystals

        width: parent.width
        height: crystalsRow.height

        DailyRewardRow {
            id: crystalsRow

            reward: crystals
            icon: crystals.amount < 20 ? "crystal-pack-1" : crystals.amount < 50 ? "crystal-pack-2" : "crystal-pack-3"
            text: crystals.amountText
            textName: "amountText"
        }
    }
    component SpinPrize: UIDailyRewardSpin {
        id: spins

        width: parent.width
        height: spinsRow.height

        DailyRewardRow { id: spinsRow; reward: spins; icon: "spin"; text: spins.amount + " free spins"; notice: rewardAnimation }
    }
    component WarpPrize: UIDailyRewardTimeWarp {
        id: warp

        width: parent.width
        height: warpRow.height

        DailyRewardRow { id: warpRow; reward: warp; icon: "time-warp"; text: "Time warp " + warp.durationText }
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
