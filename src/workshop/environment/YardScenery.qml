pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Marrowfield.Engine
import Marrowfield.Vehicles
import Marrowfield.Workshop as Workshop

// Everything in the 3D view but the vehicle.
Node {
    id: scenery

    required property Workshop.Yard yard
    required property Workshop.SceneEnvironment environment
    required property Workshop.GroundGraphicsView signs
    required property Daylight daylight

    // Qt's rectangle has sides of 100.
    readonly property real metre: 0.01

    visible: yard.isLaidOut

    Model {
        geometry: scenery.yard.supports as Geometry
        materials: LitMaterial { daylight: scenery.daylight }
    }
    // The biases have the large surfaces drawn last, so that what is hidden of them costs nothing.
    Model {
        depthBias: 100
        geometry: scenery.yard.scenery as Geometry
        materials: LitMaterial {
            readonly property bool isCovered: !Qt.colorEqual(scenery.environment.groundColor,
                                                             scenery.environment.normalGroundColor)

            daylight: scenery.daylight
            cover: isCovered ? Qt.darker(scenery.environment.groundColor, 1.2) : "transparent"
        }
    }
    Model {
        depthBias: 200
        source: "#Rectangle"
        eulerRotation.x: -90
        scale: Qt.vector3d(2, 2, 2).times(scenery.yard.extent * scenery.metre)
        materials: CustomMaterial {
            property real extent: scenery.yard.extent
            property real circleRadius: scenery.yard.circleRadius
            property real progress: scenery.signs.fillAmount
            property vector3d toSun: scenery.daylight.toSun
            property color ground: scenery.environment.groundColor
            property color paint: Theme.amber
            property TextureInput shade: TextureInput {
                texture: Texture { textureData: scenery.yard.floorShade as TextureData }
            }

            shadingMode: CustomMaterial.Unshaded
            vertexShader: Qt.resolvedUrl("flat.vert")
            fragmentShader: Qt.resolvedUrl("floor.frag")
        }
    }

    CustomMaterial {
        id: signPaint

        property TextureInput face: TextureInput {
            texture: Texture { sourceItem: scenery.signs.face }
        }

        shadingMode: CustomMaterial.Unshaded
        vertexShader: Qt.resolvedUrl("flat.vert")
        fragmentShader: Qt.resolvedUrl("sign.frag")
    }
    Repeater3D {
        model: scenery.yard.signs

        Model {
            required property vector3d modelData

            source: "#Rectangle"
            position: Qt.vector3d(modelData.x, 2.1 * scenery.yard.signScale, modelData.z)
            eulerRotation.y: modelData.y
            scale: Qt.vector3d(2.4, 1.2, 1).times(scenery.yard.signScale * scenery.metre)
            materials: [signPaint]
        }
    }

    Model {
        visible: scenery.environment.isFalling
        geometry: scenery.environment.flakes as Geometry
        materials: CustomMaterial {
            property real time: scenery.environment.particleTime
            property real size: scenery.environment.particleSize
            property real reach: scenery.yard.viewDistance
            property color tint: scenery.environment.particleColor

            shadingMode: CustomMaterial.Unshaded
            vertexShader: Qt.resolvedUrl("flakes.vert")
            fragmentShader: Qt.resolvedUrl("flakes.frag")
            sourceBlend: CustomMaterial.One
            destinationBlend: CustomMaterial.OneMinusSrcAlpha
        }
    }
}
