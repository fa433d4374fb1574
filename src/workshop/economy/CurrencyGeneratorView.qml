import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// A big round key in a steel bezel, with a plate that says what a tap is worth.
CurrencyGenerator {
    id: generator

    implicitWidth: 112
    implicitHeight: 124

    _generateButton: button
    animationStartPosition: start

    Item { id: start; x: parent.width / 2 }

    Rectangle {
        id: bezel

        width: parent.width
        height: width
        radius: width / 2
        border { color: Theme.outline; width: 2 }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.steel, 1.35) }
            GradientStop { position: 1; color: Qt.darker(Theme.steel, 1.6) }
        }

        Button {
            id: button

            objectName: "_generateButton"
            anchors { fill: parent; margins: Theme.gap }
            radius: width / 2
            color: Theme.green
            icon: "tap"
            sound: "TapSound"
            iconSize: bezel.width * 0.52
        }
    }
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.max(84, amount.width + 18)
        height: 28
        radius: height / 2
        sunken: true
        border.color: Theme.edge

        IconLabel {
            id: amount

            anchors.centerIn: parent
            icon: generator.icon
            text: generator.amountText
            color: Theme.colorOf(icon)
            textSize: Theme.textSmall + 1
        }
    }
}
