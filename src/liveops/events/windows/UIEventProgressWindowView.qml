import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Liveops

UIEventProgressWindow {
    id: window

    required property EventTransition transition

    anchors.fill: parent
    progressStepsRoot: list.column
    progressStepPrefab: UIProgressStepView {}

    Dialog {
        objectName: "windowRoot"
        visible: window.isOpen
        title: window.titleText
        titleName: "titleText"
        icon: "event"
        closeName: "Close"
        spacing: Theme.gap + 2
        onCloseClicked: window.Close()

        EventBanner {
            objectName: "headerImage"
            implicitHeight: 72
            picture: window.headerImage

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; margins: Theme.gapSmall }
                spacing: Theme.gap

                Label { text: window.timeLeft > 0 ? "Ends in" : "Time is up"; outlined: true }
                Label { objectName: "timeLeftText"; text: window.timeLeftText; bold: true; outlined: true }
            }
            ProgressBar {
                id: bar

                objectName: "timeLeftProgress"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 14 }
                width: 240
                value: window.timeLeft
                maxValue: window.duration
                color: Theme.blue
            }
        }
        Paragraph {
            Layout.fillWidth: true
            text: window.descriptionText
            color: Theme.muted
            font.pixelSize: Theme.textSmall + 2
            maximumLineCount: 3
        }
        // Above the first step's row, whose prize it points to.
        Panel {
            objectName: "collectRewardsTooltip"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: hint.implicitWidth + 4 * Theme.gap
            implicitHeight: Theme.touchSize - 4
            visible: window.isCollectRewardsTooltipShown
            color: Theme.canvas

            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
                width: 12
                height: width
                rotation: 45
                color: Theme.canvas
            }
            Label { id: hint; anchors.centerIn: parent; text: "Collect your rewards!"; color: Theme.ink; bold: true }
        }
        ScrollList {
            id: list

            objectName: "progressStepsRoot"
            Layout.fillWidth: true
            implicitHeight: Math.min(contentHeight, window.areAllPrizesCollected ? 540 : 630)
        }
        Button {
            objectName: "returnToGarageButton"
            Layout.fillWidth: true
            visible: window.areAllPrizesCollected
            icon: "garage"
            text: "Back to the garage"
            color: Theme.steel
            onClicked: {
                window.Close()
                window.transition.TransitionToWorkshop()
            }
        }
    }
}
