import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// The workshop screen: the top bar, the stage between two rails of openers, the build panel, and the windows.
// A feature's view goes among the windows, and lends its opener to a slot: Opener { parent: view.openerSlot }.
MainUI {
    id: screen

    // For what the higher folders add. Their views are declared as children of this one, and join the windows.
    default property alias windows: windows.data
    readonly property alias eventSlot: eventSlot
    readonly property alias eventRewardsSlot: eventRewardsSlot
    readonly property alias offerSlot: offerSlot
    readonly property alias storeSlot: storeSlot
    // 44 x 44, beside the crystals.
    readonly property Item storeButtonSlot: topBar.storeButtonSlot
    // 170 x 60, on the stage's lower edge. An event puts its way back in the campaign's place.
    readonly property alias campaignSlot: campaignSlot
    readonly property alias leaveEventSlot: leaveEventSlot
    readonly property Item settingsSlot: topBar.settingsSlot

    anchors.fill: parent
    buildShop: panel.buildShop
    upgradeShop: panel.upgradeShop
    topBarUiCurrencyDisplay: topBar.currencyDisplay
    offlineEarningsUI: offlineEarnings
    coinsDisplay: topBar.coinsDisplay
    productionDisplay: topBar.productionDisplay

    Item {
        objectName: "root"
        anchors.fill: parent
        visible: screen.isOpen

        Item {
            id: stage

            // Upright, the stage ends on the shop; on its side, on the window's edge, which a thumb holding the
            // phone or its own bar may cover.
            readonly property real lowerMargin: Stage.isLandscape ? Theme.gapLarge + Theme.gap : Theme.gap

            y: topBar.height
            width: topBar.width
            height: (Stage.isLandscape ? parent.height : panel.y) - y

            WorkshopStage { anchors.fill: parent; topInset: 0; sideInset: 70; bottomInset: 52 + stage.lowerMargin }

            Rail {
                id: leftRail

                anchors { left: parent.left; top: parent.top; margins: Theme.gap - 2 }
                room: viewButton.y - y - Theme.gapSmall
                transformOrigin: Item.TopLeft
                visible: !tutorial.isRunning

                RailSlot { id: boostSlot }
                RailSlot { id: timeWarpSlot }
                RailSlot { id: rouletteSlot; visible: !screen.isEventShown }
                RailSlot { id: dailyRewardSlot }
                RailSlot { id: blitzSlot }
            }
            Rail {
                id: rightRail

                anchors { right: parent.right; top: parent.top; margins: Theme.gap - 2 }
                room: tapButton.y - y - Theme.gapSmall
                transformOrigin: Item.TopRight
                visible: !tutorial.isRunning

                RailSlot { id: vehiclesSlot; visible: !screen.isEventShown }
                RailSlot { id: prestigeSlot; visible: !screen.isEventShown }
                RailSlot { id: eventRewardsSlot }
                RailSlot { id: storeSlot }
                RailSlot { id: eventSlot }
                RailSlot { id: offerSlot }
            }

            UIViewChangeButtonView {
                id: viewButton
                anchors { left: parent.left; bottom: parent.bottom; bottomMargin: stage.lowerMargin; leftMargin: Theme.gapLarge }
            }
            Item {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: stage.lowerMargin }
                width: 170
                height: 60
                visible: !tutorial.isRunning

                Item { id: campaignSlot; anchors.fill: parent; visible: !screen.isEventShown }
                Item { id: leaveEventSlot; anchors.fill: parent; visible: screen.isEventShown }
            }
            CurrencyGeneratorView {
                id: tapButton
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap; bottomMargin: stage.lowerMargin }
            }
            UIClickerMiniGameView {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: Theme.gap }
            }
        }

        // Its slots: storeButtonSlot and settingsSlot (44 x 44).
        WorkshopTopBar {
            id: topBar

            width: Stage.isLandscape ? panel.x : parent.width
            screen: screen
        }
        ShopPanel {
            id: panel

            anchors { right: parent.right; bottom: parent.bottom }
            width: Stage.isLandscape ? Math.min(540, parent.width * 0.48) : parent.width
            height: Stage.isLandscape ? parent.height : Math.round(parent.height * 0.41)
        }

        // Below the windows, so that one which opens by itself can be closed.
        UITutorialView {
            id: tutorial

            buildShop: panel.buildShop
            upgradeShop: panel.upgradeShop
            tapButton: tapButton._generateButton
            tapArea: tapButton
            productionDisplay: topBar.productionDisplay
        }

        // What floats up from the screen and flies to its counters, under the windows.
        FloatLayer { objectName: "floatLayer"; anchors.fill: parent }

        // The windows. A later one lies above an earlier one.
        Item {
            id: windows

            anchors.fill: parent

            UIVehicleSelectView { openerSlot: vehiclesSlot }
            UIBoostWindowView { openerSlot: boostSlot; topBarBoostIndicator: topBar.boostIndicator }
            UITimeWarpView { openerSlot: timeWarpSlot }
            UIRouletteView { openerSlot: rouletteSlot }
            UIDailyRewardsView { openerSlot: dailyRewardSlot }
            UIPrestigeView { openerSlot: prestigeSlot }
            UIReviewFlowView {}
        }
        // It opens by itself, whichever window the player left open.
        UIProductionOfflineEarningsView { id: offlineEarnings }
    }
    // Outside the root, so that its first cooldown runs on while the campaign is shown.
    UIBlitzView { openerSlot: blitzSlot }
    Blocker { objectName: "uiBlock"; visible: screen.isBlocked }
}
