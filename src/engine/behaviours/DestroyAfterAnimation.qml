import QtQuick
import Marrowfield.Engine

// The root of a one-shot effect: plays its animation once, then removes itself.
DestroyAfterSeconds {
    id: effect

    required property PropertyAnimation animation

    seconds: animation.duration / 1000

    Component.onCompleted: effect.animation.start()
}
