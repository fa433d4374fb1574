import QtQuick
import Marrowfield.Workshop

TextAnimationContainer {
    id: animation

    property alias color: label.color
    property alias textSize: label.textSize
    property alias rise: label.rise

    visible: isPlaying

    FloatingLabel { id: label; container: animation; rise: 44 }
}
