pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

UIRepeatFiller {
    id: filler

    property color color: Theme.amber

    implicitHeight: 12

    Repeater {
        model: filler.MaxValue

        Rectangle {
            required property int index
            readonly property real pitch: (filler.width + 3) / filler.MaxValue

            x: Math.round(index * pitch)
            width: Math.floor(pitch - 3)
            height: filler.height
            radius: 3
            color: index < filler.Value ? filler.color : Theme.sunken
            border.color: Theme.outline
        }
    }
}
