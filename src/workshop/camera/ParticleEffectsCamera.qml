import QtQuick
import Marrowfield.Engine

// Shows its children, which are effects laid out in screen pixels, as one picture over the whole stage.
Item {
    default property alias effects: screen.data

    width: Stage.width
    height: Stage.height

    Item {
        id: screen

        width: Math.round(Stage.width * Stage.pixelsPerUnit)
        height: Math.round(Stage.height * Stage.pixelsPerUnit)
    }
    ShaderEffectSource {
        objectName: "effectsDisplay"
        anchors.fill: parent
        sourceItem: screen
        hideSource: true
        textureSize { width: screen.width; height: screen.height }
    }
}
