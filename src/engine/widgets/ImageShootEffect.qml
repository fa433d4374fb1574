import QtQuick
import Marrowfield.Engine

// A picture that flashes once and then removes itself.
DestroyAfterSeconds {
    id: effect

    property real effectDuration: 1
    property alias picture: image.name

    seconds: effectDuration

    Icon {
        id: image

        anchors.fill: parent

        SequentialAnimation on opacity {
            NumberAnimation { from: 0; to: 1; duration: effect.effectDuration * 500 }
            NumberAnimation { to: 0; duration: effect.effectDuration * 500 }
        }
    }
}
