import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// What a level-up added to a stat row, rising from the row's free middle so that it crosses no value.
TextAnimationContainerView {
    objectName: "levelUpAnimation"
    x: parent.width * 0.55
    y: parent.height / 2
    color: Theme.cash
    textSize: Theme.textTitle
}
