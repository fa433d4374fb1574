import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Liveops

UIEventFinishedWindow {
    id: window

    anchors.fill: parent
    prizes: prizeList

    Dialog {
        objectName: "window"
        open: window.isOpen
        queueName: "eventFinishedWindow"
        title: window.titleText
        icon: "trophy"

        EventBanner { objectName: "coverImage"; implicitHeight: 226; visible: picture !== ""; picture: window.coverImage }
        EventBanner {
            objectName: "headerImage"
            implicitHeight: 56
            picture: window.headerImage

            Heading { anchors.centerIn: parent; text: "Event finished"; outlined: true }
        }
        Paragraph { Layout.fillWidth: true; text: "Good work! Your finished vehicles have earned:" }
        UIProgressPrizesUnlocked {
            id: prizeList

            objectName: "prizes"
            Layout.fillWidth: true
            implicitHeight: shelf.height + Theme.gapLarge + collect.height
            prizesRoot: shelf
            collectPrizesButton: collect
            crystalsPrizePrefab: shelf.crystals
            timewarpPrizePrefab: shelf.timewarp
            boostPrizePrefab: shelf.boost
            tokenPrizePrefab: shelf.token

            PrizeShelf { id: shelf; anchors.horizontalCenter: parent.horizontalCenter }
            Button {
                id: collect

                objectName: "collectPrizesButton"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                text: "Collect"
                color: Theme.green
            }
        }
    }
}
