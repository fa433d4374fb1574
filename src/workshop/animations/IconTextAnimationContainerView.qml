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
        // Beside an edge of the screen, a long text drifts inwards instead.
        drift: Math.max(width / 2 - animation.x,
                        Math.min(animation.spread * animation.lane, animation.parent.width - animation.x - width / 2))
    }
}
