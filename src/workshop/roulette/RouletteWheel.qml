pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// The wheel, whose picture has eight segments, under its fixed pointer.
Item {
    id: wheel

    required property UIRoulette roulette
    readonly property real segmentAngle: 360 / roulette.prizes.length

    implicitWidth: 430
    implicitHeight: implicitWidth + 16

    Icon {
        objectName: "arrow"
        anchors.bottom: parent.bottom
        name: "roulette-wheel"
        size: wheel.width
        rotation: wheel.roulette.wheelAngle

        Icon {
            anchors.fill: parent
            visible: wheel.roulette.wonSegment >= 0
            name: "wheel-segment"
            rotation: wheel.roulette.wonSegment * wheel.segmentAngle
        }
        Repeater {
            model: wheel.roulette.prizes

            Item {
                id: segment

                required property int index
                required property var modelData

                anchors.fill: parent
                rotation: index * wheel.segmentAngle

                Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 38; name: segment.modelData.icon; size: 62 }
                Label {
                    anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom }
                    text: segment.modelData.label
                    bold: true
                    outlined: true
                    font.pixelSize: Theme.textLarge
                }
            }
        }
    }
    Icon {
        // How far the last peg has gone past the top, in segments.
        readonly property real pastPeg: (wheel.roulette.wheelAngle / wheel.segmentAngle + 8.65) % 1

        anchors.horizontalCenter: parent.horizontalCenter
        y: -Theme.gap
        name: "wheel-pointer"
        size: 60
        transformOrigin: Item.Top
        rotation: pastPeg < 0.3 ? -24 * Math.sin(pastPeg / 0.3 * Math.PI) : 0
    }
}
