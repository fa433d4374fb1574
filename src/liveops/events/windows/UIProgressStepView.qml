import QtQuick
import Marrowfield.Engine
import Marrowfield.Liveops

UIProgressStep {
    id: step

    readonly property int startHeight: 196
    readonly property int collectedHeight: 112

    width: parent ? parent.width : 0
    height: isCollected ? collectedHeight : startHeight
    prizes: prizeList

    Panel { anchors.fill: parent; border.color: step.canClaim || step.isSelected ? Theme.amber : Theme.edge }
    Panel {
        id: portrait

        x: Theme.gap
        y: Theme.gap
        width: 140
        height: 96
        sunken: true

        Icon { objectName: "tankIcon"; anchors.fill: parent; visible: step.isUnlocked; name: step.tankIcon || "event" }
        Item {
            objectName: "lockedTankIcon"
            anchors.fill: parent
            visible: !step.isUnlocked

            Icon { anchors.fill: parent; name: step.tankIcon; opacity: 0.3 }
            Icon { anchors.centerIn: parent; name: "lock"; size: 40 }
        }
        Heading { objectName: "indexText"; x: Theme.gap; y: 2; text: step.indexText; font.pixelSize: Theme.textBody }
        Icon {
            objectName: "tankCompleteIcon"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
            visible: step.isCollected
            name: "trophy"
            size: 38
        }
    }
    Column {
        anchors { left: portrait.right; right: action.left; verticalCenter: portrait.verticalCenter; margins: 12 }
        spacing: Theme.gapSmall

        Label { objectName: "tankName"; width: parent.width; text: step.tankName; bold: true; font.pixelSize: Theme.textLarge }
        ProgressBar {
            objectName: "tankBuildProgressBar"
            width: parent.width
            height: 24
            visible: step.isUnlocked
            value: step.tankBuildProgress

            Label {
                objectName: "tankBuildProgressText"
                anchors.centerIn: parent
                text: step.tankBuildProgressText
                bold: true
                outlined: true
                font.pixelSize: Theme.textSmall
            }
        }
    }
    Item {
        id: action

        anchors { right: parent.right; verticalCenter: portrait.verticalCenter; margins: Theme.gap }
        width: 128
        height: 62

        Button {
            objectName: "buyStepButton"
            anchors.fill: parent
            visible: !step.isUnlocked
            enabled: step.canBuy
            caption: "Unlock"
            icon: step.currencyIcon
            text: step.stepPrice
            textName: "stepPrice"
            onClicked: step.OnBuyStepButtonClick()
        }
        Button {
            objectName: "openStepButton"
            anchors.fill: parent
            visible: step.isUnlocked && !step.canClaim && !step.isSelected
            text: step.isCollected ? "View" : "Build"
            color: step.isCollected ? Theme.steel : Theme.amber
            onClicked: step.OnOpenStepButtonClick()
        }
        Button {
            objectName: "selectedButton"
            anchors.fill: parent
            visible: step.isUnlocked && !step.canClaim && step.isSelected
            enabled: false
            text: "Selected"
        }
        Button {
            id: claim

            objectName: "claimButton"
            anchors.fill: parent
            visible: step.canClaim
            text: "Claim"
            color: Theme.green
            onClicked: step.OnClaimButtonClick()

            Rectangle {
                objectName: "claimButtonFade"
                anchors.fill: parent
                radius: claim.radius
                color: Theme.text

                SequentialAnimation on opacity {
                    running: claim.visible
                    loops: Animation.Infinite

                    NumberAnimation { from: 0; to: 0.35; duration: 600; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0; duration: 600; easing.type: Easing.InOutSine }
                }
            }
        }
    }
    UIProgressPrizes {
        id: prizeList

        objectName: "prizes"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        height: 72
        visible: !step.isCollected
        prizesRoot: shelf
        crystalsPrizePrefab: shelf.crystals
        timewarpPrizePrefab: shelf.timewarp
        boostPrizePrefab: shelf.boost
        tokenPrizePrefab: shelf.token

        Paragraph {
            objectName: "completionConditionText"
            anchors { left: parent.left; right: shelf.left; verticalCenter: parent.verticalCenter; margins: Theme.gapSmall }
            text: step.completionConditionText
            color: Theme.muted
            font.pixelSize: Theme.textSmall + 1
            horizontalAlignment: Text.AlignLeft
        }
        PrizeShelf { id: shelf; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }
}
