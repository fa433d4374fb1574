import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UITimeWarp {
    id: window

    required property Item openerSlot

    anchors.fill: parent
    freeTimeWarpWindow: freePanel
    paidTimeWarpWindow: paidPanel

    Opener {
        objectName: "OpenTimeWarpWindow"
        parent: window.openerSlot
        icon: window.openWindowButtonIcon
        iconName: "openWindowButtonIcon"
        text: "Warp"
        onClicked: window.OpenTimeWarpWindow()

        Badge { objectName: "freeTimeWarpGiveawaySign"; visible: window.isGiveawayShown }
    }
    Dialog {
        objectName: "timeWarpRoot"
        open: window.isOpen
        title: "Time warp"
        icon: window.openWindowButtonIcon
        closeName: "CloseTimeWarpWindow"
        onCloseClicked: window.CloseTimeWarpWindow()

        Item {
            Layout.fillWidth: true
            implicitHeight: freePanel.implicitHeight

            UITimeWarpFreeWindowView { id: freePanel; anchors.fill: parent; duration: 1800 }
            UITimeWarpPaidWindowView { id: paidPanel; anchors.fill: parent; duration: 300 }
            Panel {
                objectName: "bannedTimeWarpWindow"
                anchors.fill: parent
                visible: window.isBanned
                sunken: true

                Icon { id: lock; x: Theme.gapLarge; anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 64 }
                Column {
                    anchors { left: lock.right; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
                    spacing: Theme.gapSmall - 2

                    Label { text: "The crew needs a rest"; bold: true; font.pixelSize: Theme.textLarge }
                    Label { text: "Free warps are back in"; color: Theme.muted; font.pixelSize: Theme.textSmall }
                    Row {
                        Label {
                            objectName: "banRemainingDuration"
                            text: window.banRemainingDuration
                            color: Theme.amber
                            bold: true
                            font.pixelSize: Theme.textTitle
                        }
                        Label {
                            visible: window.banRemainingDuration === ""
                            text: "a moment"
                            color: Theme.amber
                            bold: true
                            font.pixelSize: Theme.textTitle
                        }
                    }
                }
            }
        }
        RowLayout {
            objectName: "timeWarpButtons"
            spacing: Theme.gap

            UIBuyTimeWarpButtonView { duration: 3600; cost: 10 }
            UIBuyTimeWarpButtonView { duration: 14400; cost: 30 }
            UIBuyTimeWarpButtonView { duration: 43200; cost: 75 }
        }
    }
}
