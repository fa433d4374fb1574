import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Services

AdCard {
    id: card

    readonly property var posters: [
        { vehicle: "Sherman", slogan: "Keep them rolling", line: "Marrowfield Motor Works. Every bolt counts." },
        { vehicle: "T34", slogan: "Mud is no excuse", line: "Broadfoot tracks: wider where it matters." },
        { vehicle: "Tiger", slogan: "Built to last", line: "Old Anvil armour plate, rolled by hand." },
        { vehicle: "Hellcat", slogan: "First to arrive", line: "Swift & Sons engine oil. Ask for it by name." }
    ]
    readonly property var poster: posters[timesShown % posters.length]

    anchors.fill: parent

    Blocker {
        objectName: "root"
        visible: card.isShown

        Rectangle { anchors.fill: parent; color: Theme.night }
        ColumnLayout {
            anchors.centerIn: parent
            width: Theme.dialogWidth
            spacing: Theme.gapLarge

            RowLayout {
                Label { Layout.fillWidth: true; text: "Advertisement"; color: Theme.muted }
                IconButton { objectName: "Close"; icon: "close"; onClicked: card.Close() }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 640
                radius: Theme.radiusSmall
                color: Theme.canvas

                Rectangle {
                    anchors { fill: parent; margins: Theme.gapLarge }
                    color: "transparent"
                    border { width: 3; color: Theme.ink }
                }
                Rectangle { anchors.centerIn: parent; width: 340; height: width; radius: width / 2; color: Theme.red }
                Heading {
                    x: 36
                    y: 56
                    width: parent.width - 2 * x
                    text: card.poster.slogan
                    color: Theme.ink
                    font.pixelSize: Theme.textHuge
                }
                Icon {
                    anchors { centerIn: parent; horizontalCenterOffset: 24 * (card.secondsLeft / card.duration - 0.5) }
                    width: 420
                    height: 300
                    name: card.isShown ? "vehicles/" + card.poster.vehicle + ".png" : ""
                }
                Paragraph {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 56 }
                    text: card.poster.line
                    color: Theme.ink
                    bold: true
                    font.pixelSize: Theme.textTitle
                }
            }
            ProgressBar {
                Layout.fillWidth: true
                value: card.duration - card.secondsLeft
                maxValue: card.duration
                color: Theme.blue
            }
            Label {
                objectName: "countdownText"
                Layout.alignment: Qt.AlignHCenter
                text: "Reward in " + Math.ceil(card.secondsLeft)
                bold: true
                font.pixelSize: Theme.textLarge
            }
        }
    }
}
