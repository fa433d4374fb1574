import QtQuick
import Marrowfield.Engine
import Marrowfield.Liveops

// One item of a prize: its picture above its amount.
Panel {
    id: tile

    required property UIProgressPrize prize

    width: 80
    height: 68
    sunken: true

    Icon {
        objectName: "prizeIcon"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: Theme.gapSmall }
        name: tile.prize.prizeIcon || "star"
        size: 40
    }
    Label {
        objectName: "prizeText"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        text: tile.prize.prizeText
        color: Theme.colorOf(tile.prize.prizeIcon)
        bold: true
        font.pixelSize: Theme.textSmall
        horizontalAlignment: Text.AlignHCenter
    }
}
