import QtQuick
import Marrowfield.Engine

// One of the two tabs that share the panel's header with the amount button.
UITabButtonView {
    required property int position

    objectName: "toggle"
    x: position * (width + Theme.gap - 2)
    width: (parent.width - 166) / 2
    height: parent.height
    startsOn: position === 0
}
