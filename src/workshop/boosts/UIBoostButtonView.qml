pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UIBoostButton {
    id: button

    Layout.fillWidth: true
    implicitHeight: 78
    iconItem: picture

    // Made when the window is first shown. The icon is made at once: the free boost flies to it.
    Deferred {
        anchors.fill: parent
        sourceComponent: Item {
            Panel {
                objectName: "enabledRoot"
                anchors.fill: parent
                visible: button.isLit
                border.color: button.countdown.isRunning ? Theme.amber : Theme.edge
            }
            Panel { objectName: "disabledRoot"; anchors.fill: parent; visible: !button.isLit; color: Theme.panel }
        }
    }
    Icon {
        id: picture

        objectName: "boostIcon"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: button.boostIcon
        size: 64
        opacity: button.isLit ? 1 : 0.4

        Badge {
            objectName: "countRoot"
            anchors { topMargin: 0; rightMargin: -Theme.gap }
            visible: button.count !== 0
            text: button.count
            textName: "countText"
        }
    }
    Deferred {
        anchors.fill: parent
        sourceComponent: Item {
            Item {
                anchors {
                    left: parent.left
                    leftMargin: picture.x + picture.width + Theme.gapLarge
                    right: action.left
                    rightMargin: Theme.gapLarge
                    verticalCenter: parent.verticalCenter
                }
                height: 52

                Row {
                    visible: !button.countdown.isRunning
                    spacing: Theme.gap - 2

                    Label { text: "Production"; bold: true; font.pixelSize: Theme.textLarge }
                    Label { objectName: "multiplierText"; text: button.multiplierText; color: Theme.amber; bold: true; font.pixelSize: Theme.textLarge }
                }
                Row {
                    anchors.bottom: parent.bottom
                    visible: !button.countdown.isRunning
                    spacing: Theme.gapSmall

                    Label { text: "for"; color: Theme.muted }
                    Label { objectName: "durationText"; text: button.durationText; color: Theme.muted }
                }
                Label {
                    objectName: "timeLeftText"
                    visible: button.countdown.isRunning
                    text: button.countdown.timeLeftText
                    bold: true
                    font.pixelSize: Theme.textLarge
                }
                ProgressBar {
                    objectName: "timeLeftProgress"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
                    visible: button.countdown.isRunning
                    value: button.countdown.value
                    maxValue: button.countdown.maxValue
                    color: Theme.amber
                }
            }
            Item {
                id: action

                anchors { right: parent.right; rightMargin: Theme.gap + 4; verticalCenter: parent.verticalCenter }
                width: 130
                height: Theme.buttonHeight

                Button {
                    objectName: "useButton"
                    anchors.fill: parent
                    visible: button.count !== 0
                    text: button.countdown.isRunning ? "Extend" : "Use"
                    color: Theme.green
                    sound: ""
                    onClicked: button.OnUseButtonClick()
                }
                Button {
                    objectName: "buyButton"
                    anchors.fill: parent
                    visible: button.count === 0 && button.cost !== 0
                    icon: "crystal"
                    text: button.cost
                    textName: "costText"
                    color: Theme.violet
                    onClicked: button.OnBuyButtonClick()
                }
                Label { anchors.centerIn: parent; visible: button.count === 0 && button.cost === 0; text: "None held"; color: Theme.muted }
            }
        }
    }
}
