pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UIBlitz {
    id: blitz

    required property Item openerSlot

    component Prizes: Row {
        property bool hasTimeWarp

        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapLarge

        Icon { name: "boost-x2"; size: 110 }
        Icon { objectName: "timeWarpIcon"; visible: parent.hasTimeWarp; name: "time-warp"; size: 110 }
    }
    component Intro: Dialog {
        id: intro

        property string text
        property bool hasTimeWarp

        title: "Blitz"
        icon: "blitz"
        closeName: "CloseBlitzWindow"
        onCloseClicked: blitz.CloseBlitzWindow()

        Deferred {
            Layout.fillWidth: true
            sourceComponent: ColumnLayout {
                spacing: Theme.gapLarge

                Prizes { hasTimeWarp: intro.hasTimeWarp }
                Paragraph { Layout.fillWidth: true; text: intro.text }
                Button {
                    objectName: "startButton"
                    Layout.fillWidth: true
                    text: "Start"
                    color: Theme.green
                    onClicked: {
                        blitz.CloseBlitzWindow()
                        tapWindow.visible = true
                    }
                }
            }
        }
    }

    anchors.fill: parent

    Opener {
        objectName: "blitzButton"
        parent: blitz.openerSlot
        visible: blitz.isButtonShown
        icon: "blitz"
        text: "Blitz"
        onClicked: blitz.OpenBlitzWindow()

        Badge {}
    }
    Intro {
        objectName: "firstTimeWindow"
        open: blitz.isFirstTimeWindowOpen
        text: "Tap " + blitz.tapsToWin + " times before the clock runs out to win a free boost."
    }
    Intro {
        objectName: "beatRecordTimeWindow"
        open: blitz.isBeatRecordWindowOpen
        hasTimeWarp: true
        text: "Match your record of " + blitz.tapsToWin + " taps to win a free boost. Beat it by 5 for a time warp as well."
    }
    UIBlitzTapWindowView { id: tapWindow; blitzWinWindow: winWindow; blitzLoseWindow: loseWindow }
    UIBlitzResultWindow {
        id: winWindow

        objectName: "blitzWinWindow"
        anchors.fill: parent
        visible: false
        timeWarpDuration: 900
        onBoostGranted: rewardAnimation.show()

        // Open while its component is shown.
        Dialog {
            queueName: "blitzWinWindow"
            open: true
            title: "You win!"
            icon: "trophy"

            Deferred {
                Layout.fillWidth: true
                sourceComponent: ColumnLayout {
                    spacing: Theme.gapLarge

                    Prizes { hasTimeWarp: winWindow.grantSecondPrize }
                    Paragraph {
                        objectName: "firstPrizeOnlyMessage"
                        Layout.fillWidth: true
                        visible: !winWindow.grantSecondPrize
                        text: tapWindow.taps + " taps! A free boost is yours."
                    }
                    Paragraph {
                        objectName: "bothPrizesMessage"
                        Layout.fillWidth: true
                        visible: winWindow.grantSecondPrize
                        text: tapWindow.taps + " taps, a new record! A free boost and a time warp are yours."
                    }
                    Button {
                        objectName: "Close"
                        Layout.fillWidth: true
                        text: "Collect"
                        color: Theme.green
                        onClicked: winWindow.Close()
                    }
                }
            }
        }
    }
    Item {
        id: loseWindow

        objectName: "blitzLoseWindow"
        anchors.fill: parent
        visible: false

        Dialog {
            queueName: "blitzLoseWindow"
            open: true
            title: "Not this time"
            icon: "blitz"

            Deferred {
                Layout.fillWidth: true
                sourceComponent: ColumnLayout {
                    spacing: Theme.gapLarge

                    Icon { Layout.alignment: Qt.AlignHCenter; name: "mechanic"; size: 110 }
                    Paragraph {
                        Layout.fillWidth: true
                        text: tapWindow.taps + " of " + blitz.tapsToWin + " taps. Try again in ten minutes."
                    }
                    Button {
                        objectName: "Close"
                        Layout.fillWidth: true
                        text: "Close"
                        color: Theme.steel
                        onClicked: loseWindow.visible = false
                    }
                }
            }
        }
    }
    RewardNotice { id: rewardAnimation; objectName: "rewardAnimation"; icon: "boost-x2"; text: "Free boost" }
}
