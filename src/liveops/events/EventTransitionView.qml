import QtQuick
import Marrowfield.Engine
import Marrowfield.Liveops

// The two buttons that come with an event's vehicle.
EventTransition {
    id: transition

    required property Item rewardsSlot
    required property Item leaveSlot

    Opener {
        objectName: "eventAndRewardButton"
        parent: transition.rewardsSlot
        visible: transition.isInEvent
        icon: "trophy"
        text: "Rewards"
        onClicked: transition.eventProgressWindow.Open()

        Panel {
            objectName: "collectRewardsTooltip"
            anchors { right: parent.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: hint.width + 2 * Theme.gap
            height: Theme.touchSize
            visible: transition.isCollectRewardsTooltipShown
            color: Theme.canvas

            Rectangle {
                anchors { horizontalCenter: parent.right; verticalCenter: parent.verticalCenter }
                width: 12
                height: width
                rotation: 45
                color: Theme.canvas
            }
            Label { id: hint; anchors.centerIn: parent; text: "Collect your rewards!"; color: Theme.ink; bold: true }
        }
    }
    Button {
        objectName: "returnToGarageButton"
        parent: transition.leaveSlot
        anchors.fill: parent
        icon: "garage"
        text: "Garage"
        color: Theme.steel
        onClicked: transition.TransitionToWorkshop()
    }
}
