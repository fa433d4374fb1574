pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

UIVehicleSelectTab {
    vehicleButtonPrefab: Component {
        UIVehicleSelectButtonView { width: list.column.width; list: vehicles; isBlocked: grid.positionSelectEnabled && !isSelecting }
    }
    vehicleButtonsRoot: vehicles.column
    vehiclePositionSelect: grid

    ScrollList {
        id: vehicles

        anchors { top: grid.bottom; topMargin: Theme.gap + 2; bottom: parent.bottom }
        // Its scroll bar lies in the window's margin.
        width: parent.width + 9
    }
    UIVehiclePositionSelectView { id: grid; objectName: "vehiclePositionSelect"; width: parent.width }
}
