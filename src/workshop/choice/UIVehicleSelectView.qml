import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

UIVehicleSelect {
    id: choice

    required property Item openerSlot

    anchors.fill: parent
    vehicleCategories: [light, medium, busters, heavy]

    Opener {
        objectName: "Open"
        parent: choice.openerSlot
        icon: "garage"
        text: "Vehicles"
        onClicked: choice.Open()

        UINextVehicleAvailable {
            id: next

            anchors { fill: parent; margins: Theme.gapSmall }

            Badge { objectName: "vehicleAvailableIndicator"; visible: next.isVehicleAvailable }
        }
    }
    Dialog {
        objectName: "ChangeTankPanel"
        open: choice.Opened
        frameWidth: 520
        spacing: Theme.gap - 2
        title: "Vehicles"
        icon: "garage"
        closeName: "closeButton"
        canClose: choice.canClose
        onCloseClicked: choice.Close()

        UIVehicleCategoryView { id: light; category: 0; title: "Light tanks" }
        UIVehicleCategoryView { id: medium; category: 1; title: "Medium tanks" }
        UIVehicleCategoryView { id: busters; category: 2; title: "Tank busters" }
        UIVehicleCategoryView { id: heavy; category: 3; title: "Heavy tanks" }
    }
}
