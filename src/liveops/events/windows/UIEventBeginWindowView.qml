pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Liveops

UIEventBeginWindow {
    id: window

    anchors.fill: parent
    tokenInfo: token

    Dialog {
        objectName: "windowRoot"
        open: window.isOpen
        queueName: "eventBeginWindow"
        title: window.titleText
        titleName: "titleText"
        icon: "event"

        Deferred {
            Layout.fillWidth: true
            sourceComponent: ColumnLayout {
                spacing: Theme.gapLarge

                EventBanner {
                    objectName: "coverArtImage"
                    implicitHeight: 226
                    visible: picture !== ""
                    picture: window.coverArtImage
                }
                Heading {
                    objectName: "messageTitle"
                    Layout.fillWidth: true
                    text: window.messageTitle
                    color: Theme.amber
                }
                Paragraph {
                    objectName: "messageBody"
                    Layout.fillWidth: true
                    text: window.messageBody
                    maximumLineCount: 10
                }
            }
        }
        // Made with the window, between the two deferred parts: the window's component holds it from the start.
        UITokenInfo {
            id: token

            objectName: "tokenInfo"
            Layout.fillWidth: true
            implicitHeight: Math.max(92, about.height + 2 * Theme.gap)
            visible: tokenTitle !== ""

            Panel { anchors.fill: parent }
            Icon {
                objectName: "tokenImage"
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: token.tokenImage || "star"
                size: 76
            }
            Column {
                id: about

                x: 96
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - Theme.gap

                Label { objectName: "tokenTitle"; width: parent.width; text: token.tokenTitle; bold: true }
                Paragraph {
                    objectName: "tokenDescription"
                    width: parent.width
                    text: token.tokenDescription
                    color: Theme.muted
                    font.pixelSize: Theme.textSmall + 1
                    horizontalAlignment: Text.AlignLeft
                    maximumLineCount: 4
                }
            }
        }
        Deferred {
            Layout.fillWidth: true
            sourceComponent: ColumnLayout {
                spacing: Theme.gapLarge

                EventBanner {
                    objectName: "headerImage"
                    implicitHeight: 48
                    picture: window.headerImage

                    Row {
                        anchors.centerIn: parent
                        spacing: Theme.gap

                        Label { text: window.timeLeft > 0 ? "Ends in" : "Time is up"; outlined: true }
                        Label { objectName: "timeLimit"; text: window.timeLeftText; bold: true; outlined: true }
                    }
                }
                Button {
                    objectName: "startEventButton"
                    Layout.fillWidth: true
                    text: "Start the event"
                    color: Theme.green
                    onClicked: window.OnStartEventButtonClick()
                }
            }
        }
    }
}
