import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

DeathScreen {
    id: screen

    anchors.fill: parent
    visible: isShown

    Blocker {}
    Rectangle {
        anchors.fill: parent
        color: Qt.darker(Theme.red, 4)
        opacity: Math.min(0.7, screen.progress * 6)
    }
    Column {
        anchors { centerIn: parent; verticalCenterOffset: -90 }
        width: Theme.dialogWidth
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "retreat"; size: 120 }
        Heading {
            objectName: "deathText"
            width: parent.width
            text: "Defeat"
            color: Qt.lighter(Theme.red, 1.3)
            outlined: true
            font.pixelSize: 100
            scale: 0.6 + 0.4 * screen.progress
        }
        Paragraph {
            objectName: "timerText"
            width: parent.width
            text: screen.timerText
            bold: true
            outlined: true
            font.pixelSize: Theme.textLarge
        }
        Paragraph {
            width: parent.width
            text: "Level up in the garage, or build more armour in the workshop."
            color: Theme.canvas
            outlined: true
        }
    }
}
