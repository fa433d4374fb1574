pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine

SegmentedBar {
    id: bar

    property color color: Theme.amber

    readonly property real pitch: (width + 3) / segmentCount

    implicitWidth: 120
    implicitHeight: 12

    Repeater {
        model: bar.segmentCount

        Panel {
            id: slot

            required property int index

            x: index * bar.pitch
            width: bar.pitch - 3
            height: bar.height
            radius: 2
            sunken: true

            Rectangle {
                objectName: "segments"
                anchors { fill: parent; margins: 1 }
                visible: slot.index < bar.filledSegments
                color: bar.color
            }
        }
    }
    Rectangle {
        objectName: "nextSegment"
        x: bar.filledSegments * bar.pitch
        width: bar.pitch - 3
        height: bar.height
        visible: bar.filledSegments < bar.segmentCount
        radius: 2
        color: "transparent"
        border.color: bar.color
    }
}
