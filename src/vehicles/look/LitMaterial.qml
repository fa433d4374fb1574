import QtQuick
import QtQuick3D
import Marrowfield.Vehicles

// Vertex colours in daylight. Properties reach the shaders under their own names.
CustomMaterial {
    required property Daylight daylight

    property vector3d toSun: daylight.toSun
    property color sky: daylight.sky
    // Lies on whatever faces upward, as snow does.
    property color cover: "transparent"
    // Drawn in front of everything else.
    property bool showsThrough: false
    property real _SmoothnessMultiplier: 0

    shadingMode: CustomMaterial.Unshaded
    vertexShader: Qt.resolvedUrl("lit.vert")
    fragmentShader: Qt.resolvedUrl("lit.frag")
}
