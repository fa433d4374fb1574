import QtQuick
import Marrowfield.Engine

// A square button that shows only an icon.
Button {
    property real size: Theme.touchSize + 4

    implicitWidth: size
    implicitHeight: size
    iconSize: Math.round(size * 0.6)
    color: Theme.steel
}
