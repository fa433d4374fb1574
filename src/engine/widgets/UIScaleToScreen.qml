import QtQuick
import Marrowfield.Engine

// Covers `originalSize` units, but is measured in the screen's pixels: for what must be drawn at their sharpness.
Item {
    property size originalSize

    width: originalSize.width * Stage.pixelsPerUnit
    height: originalSize.height * Stage.pixelsPerUnit
    scale: 1 / Stage.pixelsPerUnit
    transformOrigin: Item.TopLeft
}
