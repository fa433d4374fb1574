import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// A card over the stage, around which play goes on. Its two buttons never take each other's place, so that a
// late tap does not dismiss the result.
UIClickerMiniGame {
    id: game

    implicitWidth: 360
    implicitHeight: 156
    isInSight: card.visible

    // Play goes on around the card, so it gives way to any window and comes back after it.
    WindowTurn { id: turn; name: "challengeWindow"; yields: true; wanted: game.isOpen && game.visible }
    Panel {
        id: card

        objectName: "challengeWindow"
        anchors.fill: parent
        visible: game.isOpen && turn.isShown
        color: Theme.panel
        border { width: 2; color: Theme.amber }

        Blocker {}
        Column {
            anchors { fill: parent; margins: Theme.gap + 2 }
            spacing: Theme.gapSmall + 2

            Paragraph { objectName: "clicksCounter"; width: parent.width; text: game.clicksCounter; bold: true }
            ProgressBar { width: parent.width; value: game.clicks; maxValue: game.challengeClicks }
            Paragraph {
                objectName: "timerText"
                width: parent.width
                text: game.timerText
                color: Theme.muted
                font.pixelSize: Theme.textSmall
            }
        }
        Button {
            id: skip

            objectName: "skipButton"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap + 2 }
            width: 100
            visible: game.canSkip
            text: game.isResultShown ? "CLOSE" : "SKIP"
            textName: "skipButtonText"
            textSize: Theme.textBody
            color: Theme.steel
            onClicked: game.OnSkipButtonClick()
        }
        Button {
            id: challenge

            objectName: "challengeButton"
            anchors { left: skip.right; right: parent.right; bottom: parent.bottom; margins: Theme.gap + 2 }
            visible: !game.isResultShown
            icon: "clicker"
            text: "TAP!"
            color: Theme.green
            onClicked: game.OnChallengeButtonStartClick()
        }
        Icon {
            anchors.centerIn: challenge
            visible: game.isResultShown
            name: game.clicks < game.challengeClicks ? "clicker" : "trophy"
            size: challenge.height
        }
    }
}
