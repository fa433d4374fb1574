import QtQuick
import Marrowfield.Engine

// A hand that keeps tapping the point where it is placed, from below or from above.
Item {
    id: hand

    property bool fromAbove: false

    rotation: fromAbove ? 180 : 0

    Icon {
        x: -width / 2
        name: "pointer"
        size: 64

        SequentialAnimation on y {
            running: hand.visible
            loops: Animation.Infinite

            NumberAnimation { from: 14; to: -6; duration: 420; easing.type: Easing.InOutSine }
            NumberAnimation { from: -6; to: 14; duration: 420; easing.type: Easing.InOutSine }
        }
    }
}
