pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UIBoostWindow {
    id: window

    required property Item openerSlot

    anchors.fill: parent
    watchAdButton: watchAd
    boostIconSource: freeIcon
    animDuration: 0.6
    flyingIconPrefab: Component {
        BoostIconAnimation {
            width: 64
            height: width

            Icon { anchors.fill: parent; visible: window.isOpen; name: window.freeBoostIcon }
        }
    }

    Opener {
        objectName: "OpenBoostWindow"
        parent: window.openerSlot
        icon: window.openBoostWindowButtonIcon
        iconName: "openBoostWindowButtonIcon"
        text: "Boosts"
        onClicked: window.OpenBoostWindow()

        Badge { objectName: "freeBoostGiveawaySign"; visible: window.isGiveawayShown }
    }
    Dialog {
        objectName: "boostRoot"
        open: window.isOpen
        title: "Boosts"
        icon: window.openBoostWindowButtonIcon
        closeName: "CloseBoostWindow"
        onCloseClicked: window.CloseBoostWindow()

        Panel {
            Layout.fillWidth: true
            implicitHeight: 100
            sunken: true

            Icon {
                id: freeIcon

                objectName: "freeBoostIcon"
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: window.freeBoostIcon
                size: 76
            }
            Column {
                anchors { left: freeIcon.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }

                Label { text: "Free boost"; bold: true; font.pixelSize: Theme.textTitle }
                Label { objectName: "freeBoostDescription"; text: window.freeBoostDescription; color: Theme.muted }
            }
            Button {
                objectName: "freeBoostGiveawayButton"
                anchors.fill: watchAd
                visible: window.isGiveawayShown
                text: "Claim"
                color: Theme.green
                onClicked: window.OnGiveAwayButtonClick()
            }
            UIWatchAdButtonView {
                id: watchAd

                objectName: "watchAdButton"
                anchors { right: parent.right; rightMargin: Theme.gap + 4; verticalCenter: parent.verticalCenter }
                width: 130
                visible: !window.isGiveawayShown
            }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: 28

            Label { anchors.centerIn: parent; visible: !window.countdown.isRunning; text: "Boosts that run together multiply each other"; color: Theme.muted }
            ProgressBar {
                objectName: "timeLeftProgress"
                anchors.fill: parent
                visible: window.countdown.isRunning
                value: window.countdown.value / 60
                maxValue: window.countdown.maxValue / 60
            }
            Label {
                objectName: "timeLeftText"
                anchors.centerIn: parent
                visible: window.countdown.isRunning
                text: window.countdown.timeLeftText
                bold: true
                outlined: true
            }
        }
        ColumnLayout {
            objectName: "boostButtons"
            spacing: Theme.gap - 2

            UIBoostButtonView {}
            UIBoostButtonView {}
            UIBoostButtonView {}
            UIBoostButtonView {}
            UIBoostButtonView {}
        }
    }
}
