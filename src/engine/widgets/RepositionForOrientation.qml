import QtQuick
import Marrowfield.Engine

// Takes one place in its parent in portrait and another in landscape.
Item {
    property rect portraitRect
    property rect landscapeRect

    readonly property rect place: Stage.isLandscape ? landscapeRect : portraitRect

    x: place.x
    y: place.y
    width: place.width
    height: place.height
}
