pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D as Quick3D
import Marrowfield.Engine
import Marrowfield.Vehicles
import Marrowfield.Workshop

// The yard with the vehicle in it, turned by dragging. It draws nothing while it is hidden.
Item {
    id: stage

    // How much of each side lies under other controls; the vehicle is framed in the rest.
    property real topInset: 90
    property real sideInset: 70
    property real bottomInset: 0

    // The part that was last bought.
    property VehicleMaterial lastGrown

    ProgressController {}
    VehicleDownloader {
        vehiclePrefab: VehicleMaterialController {
            partPrefab: VehicleMaterialView {
                id: part

                place: vehiclePlace
                daylight: light
                isBeingBuilt: stage.lastGrown === part
                onGrown: stage.lastGrown = part
            }
        }
    }
    Yard { id: place }
    SceneEnvironment { id: weather; normalSkyColor: "#5c9fdf"; normalGroundColor: "#98958b" }
    // Hidden behind the view, which shows it on the signs.
    GroundGraphicsView { id: sign }

    NewCameraController {
        id: orbit

        initYaw: -40
        initPitch: 18
        interpolationCurve.type: Easing.InOutCubic
        defaultOrigin: place.viewOrigin
        defaultOrbitDistance: place.viewDistance
        distanceFactor: 1.8
        minDistance: 0.38 * place.viewDistance
        maxDistance: place.viewDistance
        clearance: 0.4
        lensTop: (lens.middle - stage.topInset) / lens.focalLength
        lensBottom: (stage.height - stage.bottomInset - lens.middle) / lens.focalLength
        lensSide: (stage.width / 2 - stage.sideInset) / lens.focalLength
        signs: place.signs
        // The top of the faces that YardScenery puts on them.
        signTop: (2.1 + 0.6) * place.signScale
    }
    LightRig { id: rig; cameraRotation: orbit.cameraRotation; offset: 68; elevation: 46 }
    GraphicsCard { id: card }
    Daylight { id: light; toSun: rig.toSun; sky: weather.skyColor }

    Rectangle { anchors.fill: parent; visible: !view.visible; color: Theme.panel }
    Quick3D.View3D {
        id: view

        // Sized in pixels and scaled back, or it would be drawn at the size of the layout and stretched.
        readonly property real zoom: Stage.pixelsPerUnit / Screen.devicePixelRatio
        // Software cannot afford to smooth the edges of a large picture.
        readonly property bool isSmoothed: card.isPresent || width * height * Screen.devicePixelRatio ** 2 < 700000

        width: Math.ceil(stage.width * zoom)
        height: Math.ceil(stage.height * zoom)
        scale: 1 / zoom
        transformOrigin: Item.TopLeft
        visible: GraphicsInfo.api !== GraphicsInfo.Software && !Stage.isCovered

        environment: Quick3D.SceneEnvironment {
            backgroundMode: Quick3D.SceneEnvironment.Color
            clearColor: weather.skyColor
            antialiasingMode: view.isSmoothed ? Quick3D.SceneEnvironment.MSAA : Quick3D.SceneEnvironment.NoAA
            antialiasingQuality: Quick3D.SceneEnvironment.High
        }

        // Its middle is shifted to the middle of the free area, and its lens fits the vehicle into that area.
        Quick3D.FrustumCamera {
            id: lens

            readonly property real freeHeight: stage.height - stage.topInset - stage.bottomInset
            readonly property real middle: stage.topInset + freeHeight * 0.6
            readonly property real focalLength: Math.min(1.25 * (stage.width - stage.sideInset), 1.36 * freeHeight)
            // The size of a layout unit on the near plane.
            readonly property real unit: clipNear / Math.max(1, focalLength)

            position: orbit.cameraPosition
            rotation: orbit.cameraRotation
            clipNear: 0.25
            clipFar: 400
            left: -right
            right: unit * stage.width / 2
            top: unit * middle
            bottom: unit * (middle - stage.height)
        }
        Quick3D.Node { id: vehiclePlace }
        YardScenery { yard: place; environment: weather; signs: sign; daylight: light }
    }
    RotatePanel { anchors.fill: parent; afterEffectDampening: 7; afterEffectMaxLength: 5 }
}
