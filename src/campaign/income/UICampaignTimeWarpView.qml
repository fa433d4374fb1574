import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop
import Marrowfield.Campaign

UICampaignTimeWarp {
    id: window

    required property Item openerSlot

    anchors.fill: parent
    freeTimeWarpWindow: freePanel
    paidTimeWarpWindow: paidPanel

    Button {
        objectName: "openTimeWarpWindowButton"
        parent: window.openerSlot
        anchors.fill: parent
        visible: window.isUnlocked
        icon: "time-warp"
        iconSize: 36
        text: "Warp"
        textSize: Theme.textBody
        color: Theme.steel
        onClicked: window.OpenTimeWarpWindow()

        Badge { objectName: "freeTimeWarpGiveawaySign"; visible: window.isGiveawayShown }
    }
    Dialog {
        objectName: "timeWarpRoot"
        open: window.isOpen
        title: "Coin time warp"
        icon: "time-warp"
        closeName: "CloseTimeWarpWindow"
        onCloseClicked: window.CloseTimeWarpWindow()

        Item {
            Layout.fillWidth: true
            implicitHeight: freePanel.implicitHeight

            UITimeWarpFreeWindowView { id: freePanel; anchors.fill: parent; duration: 1800 }
            UITimeWarpPaidWindowView { id: paidPanel; anchors.fill: parent; duration: 300 }
        }
        RowLayout {
            objectName: "timeWarpButtons"
            spacing: Theme.gap

            UIBuyCampaignTimeWarpButtonView { duration: 3600; cost: 10 }
            UIBuyCampaignTimeWarpButtonView { duration: 14400; cost: 30 }
            UIBuyCampaignTimeWarpButtonView { duration: 43200; cost: 75 }
        }
    }
}
