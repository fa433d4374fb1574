import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

// The level with the ways to its neighbours, its objective, and the auto-advance switch.
Item {
    id: bar

    required property CampaignController campaign
    readonly property alias objective: objective

    objectName: "levelBar"
    anchors.horizontalCenter: parent.horizontalCenter
    width: 524
    height: 60

    Panel { anchors.fill: parent; color: Theme.veil }
    Row {
        id: levels

        anchors { left: parent.left; leftMargin: Theme.gapSmall + 2; verticalCenter: parent.verticalCenter }

        IconButton {
            objectName: "openPrevLevelButton"
            enabled: bar.campaign.isPrevLevelEnabled
            icon: "chevron-left"
            sound: ""
            onClicked: bar.campaign.OnOpenPrevLevelButtonClick()
        }
        Label {
            objectName: "currentLevelName"
            width: Theme.touchSize + 2
            height: parent.height
            text: bar.campaign.currentLevelName
            bold: true
            lineHeight: 0.85
            font.capitalization: Font.AllUppercase
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideNone
        }
        IconButton {
            objectName: "openNextLevelButton"
            visible: bar.campaign.isNextLevelEnabled
            icon: "chevron-right"
            color: Theme.green
            sound: ""
            onClicked: bar.campaign.OnOpenNextLevelButtonClick()
        }
        IconButton {
            objectName: "disabledOpenNextLevelButton"
            visible: !bar.campaign.isNextLevelEnabled
            enabled: false
            icon: "chevron-right"
        }
    }
    Item {
        id: objective

        anchors { left: levels.right; right: autoAdvance.left; margins: Theme.gap + 2; verticalCenter: parent.verticalCenter }
        height: Theme.touchSize

        Icon {
            id: mark

            anchors.verticalCenter: parent.verticalCenter
            name: bar.campaign.objectiveProgress >= 1 ? "trophy" : bar.campaign.isBossLevel ? "boss" : "target"
            size: 38
        }
        Label {
            id: words

            objectName: "objectiveDisplay"
            anchors { left: mark.right; leftMargin: Theme.gap - 2; right: parent.right }
            height: 26
            text: bar.campaign.objectiveDisplay
            bold: true
        }
        ProgressBar {
            anchors { left: words.left; right: words.right; top: words.bottom; topMargin: 1 }
            value: bar.campaign.objectiveProgress
            color: value >= 1 ? Theme.green : Theme.amber

            Behavior on value { NumberAnimation { duration: Theme.smooth } }
        }
    }
    Button {
        id: autoAdvance

        objectName: "autoAdvanceToggle"
        anchors { right: parent.right; rightMargin: Theme.gapSmall + 2; verticalCenter: parent.verticalCenter }
        width: 82
        height: Theme.touchSize + 6
        icon: "auto-advance"
        caption: "Auto"
        text: bar.campaign.isAutoAdvanceOn ? "On" : "Off"
        textSize: Theme.textBody - 1
        color: bar.campaign.isAutoAdvanceOn ? Theme.green : Theme.steel
        onClicked: bar.campaign.ToggleAutoAdvance()
    }
}
