pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

CampaignProgressDisplay {
    id: display

    implicitHeight: 52

    ProgressBar {
        id: bar

        objectName: "progressBar"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - Theme.touchSize / 2
        height: 16
        value: display.currentLevel
        maxValue: 50
        color: Theme.amber
    }
    Item {
        objectName: "coinsRoot"
        anchors.fill: bar

        Repeater {
            model: 5

            Clickable {
                id: milestone

                required property int index
                readonly property bool isReached: index < display.reachedMilestones
                readonly property bool isSelected: index === display.selectedMilestone

                x: (index + 1) * bar.width / 5 - width / 2
                y: (bar.height - height) / 2
                width: Theme.touchSize
                height: width
                onClicked: display.Select(index)

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: milestone.isReached ? Theme.green : Theme.sunken
                    border { width: milestone.isSelected ? 3 : 2; color: milestone.isSelected ? Theme.text : Theme.edge }
                }
                Icon { objectName: "coins"; anchors.centerIn: parent; visible: !milestone.isReached; name: "coins" }
                Icon { objectName: "checkMarks"; anchors.centerIn: parent; visible: milestone.isReached; name: "check"; size: 26 }
            }
        }
    }
}
