import QtQuick
import Marrowfield.Engine

Item {
    id: bar

    property real value: 0
    property real maxValue: 1
    property color color: Theme.green

    readonly property real share: maxValue > 0 ? Math.max(0, Math.min(1, value / maxValue)) : 0

    implicitWidth: 120
    implicitHeight: 14

    Panel { anchors.fill: parent; sunken: true; radius: Math.min(Theme.radiusSmall, height / 2) }
    Rectangle {
        x: 2
        y: 2
        width: Math.max(3, Math.round((parent.width - 4) * bar.share))
        height: parent.height - 4
        visible: bar.share > 0
        radius: Math.min(Theme.radiusSmall - 2, height / 2)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(bar.color, 1.25) }
            GradientStop { position: 1; color: bar.color }
        }
    }
}
