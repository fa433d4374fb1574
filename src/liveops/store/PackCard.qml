import QtQuick
import Marrowfield.Engine

// The look of a pack in the store. Its button shows a price in crystals unless told otherwise.
Panel {
    id: card

    property alias icon: picture.name
    property alias amount: amountLabel.text
    property alias amountColor: amountLabel.color
    readonly property alias button: buyButton

    implicitHeight: 166

    Icon {
        anchors.centerIn: picture
        name: "sunburst"
        size: card.width - Theme.gap
        opacity: 0.6
    }
    Icon {
        id: picture

        objectName: "_icon"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
        size: 74
    }
    Label {
        id: amountLabel

        objectName: "_amountText"
        anchors { left: buyButton.left; right: buyButton.right; top: picture.bottom; bottom: buyButton.top }
        bold: true
        font.pixelSize: Theme.textLarge
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        id: buyButton

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap - 2 }
        height: Theme.touchSize + 2
        icon: "crystal"
        textSize: Theme.textBody + 1
        color: Theme.violet
    }
}
