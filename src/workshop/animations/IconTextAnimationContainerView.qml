import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

IconTextAnimationContainer {
    id: animation

    property alias textSize: label.textSize
    property alias rise: label.rise
    // How far to either side it may drift.
    property real spread: 0

    visible: isPlaying

    FloatingLabel {
        id: label

        container: animation
        icon: animation.icon
        color: Theme.colorOf(icon)
        drift: animation.spread * animation.lane
    }
}
