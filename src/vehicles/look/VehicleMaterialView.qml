import QtQuick
import QtQuick3D
import Marrowfield.Engine
import Marrowfield.Vehicles

VehicleMaterial {
    id: part

    required property Node place
    required property Daylight daylight
    // Shows what is still missing as a blueprint.
    property bool isBeingBuilt: false

    readonly property bool isFinished: part.BuildProgress >= 1

    Node {
        parent: part.place
        visible: part.BuildProgress > 0

        Model {
            geometry: part.geometry as Geometry
            // Most parts are simply finished, and are far cheaper to draw as such.
            materials: [part.isFinished && part.GlowStrength === 0 && !part.CamouflageEnabled ? plain : growing]

            LitMaterial { id: plain; daylight: part.daylight; _SmoothnessMultiplier: 0.1 }
            LitMaterial {
                id: growing

                property real _ProgressAmount: part.BuildProgress
                property vector3d _ProgressDirection: part.growthDirection
                property real _ProgressEdge: part.growthEdge
                property real _ProgressTransitionSize: 0.035 + 0.03 * part.BoundsExtends.length()
                property real _ProgressGlowStrength: part.GlowStrength
                property color _ProgressGlowColor: "#ff8418"
                property bool _CamouflageToggle: part.CamouflageEnabled
                property real _CamouflageSize: 3.2
                property TextureInput _TextureCamouflage: TextureInput {
                    texture: Texture { source: Stage.PictureUrl(part.CamouflageTexture) }
                }

                daylight: part.daylight
                _SmoothnessMultiplier: plain._SmoothnessMultiplier
                fragmentShader: Qt.resolvedUrl("part.frag")
                cullMode: part.isFinished ? Material.BackFaceCulling : Material.NoCulling
            }
        }
        Model {
            visible: part.isBeingBuilt && (!part.isFinished || part.GlowStrength > 0)
            geometry: part.geometry as Geometry
            materials: LitMaterial {
                property vector3d _ProgressDirection: part.growthDirection
                property real _ProgressEdge: part.growthEdge
                property real _ProgressTransitionSize: growing._ProgressTransitionSize
                property real _ProgressGlowStrength: part.GlowStrength
                property color _ProgressGlowColor: growing._ProgressGlowColor
                property color tint: "#348fd4ff"

                daylight: part.daylight
                showsThrough: true
                fragmentShader: Qt.resolvedUrl("blueprint.frag")
                sourceBlend: CustomMaterial.One
                destinationBlend: CustomMaterial.OneMinusSrcAlpha
            }
        }
    }
}
