import QtQuick
import Marrowfield.Engine
import Marrowfield.Liveops

UIEventButton {
    id: button

    required property Item openerSlot
    required property UIEventProgressWindow eventProgressWindow

    Item {
        objectName: "root"
        parent: button.openerSlot
        width: opener.width
        height: opener.height
        visible: button.isShown

        Opener {
            id: opener

            objectName: "eventButton"
            icon: button.eventButtonIcon || "event"
            iconName: "eventButtonIcon"
            text: button.timeLeftText
            textName: "timeLimitText"
            onClicked: button.eventProgressWindow.Open()

            ProgressBar {
                objectName: "timeLimitBar"
                y: 46
                width: parent.width
                height: 7
                value: button.timeLeft
                maxValue: button.duration
                color: Theme.blue
            }
            UIEventPurchasableStepsCounter {
                id: counter

                anchors.fill: parent

                Badge { objectName: "root"; visible: counter.count > 0; text: counter.count; textName: "counterText" }
            }
        }
    }
}
