import QtQuick
import Marrowfield.Vehicles
import Marrowfield.Workshop

// The yard with the vehicle in it, turned by dragging. It draws nothing while it is hidden.
Item {
    // How much of each side lies under other controls; the vehicle is framed in the rest.
    property real topInset: 90
    property real sideInset: 70
    property real bottomInset: 0

    ProgressController {}
    VehicleDownloader {
        vehiclePrefab: VehicleMaterialController { partPrefab: VehicleMaterial {} }
    }
    NewCameraController {}
    RotatePanel { anchors.fill: parent }
}
