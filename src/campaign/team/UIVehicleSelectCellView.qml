import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

UIVehicleSelectCell {
    id: cell

    required property UIVehiclePositionSelect grid

    Panel {
        objectName: "freeSpotIcon"
        anchors.fill: parent
        visible: !cell.isFilled
        color: Theme.panel
        border.color: Theme.raised

        Icon { anchors.centerIn: parent; name: "plus"; opacity: cell.grid.positionSelectEnabled ? 1 : 0.12 }
    }
    Panel {
        objectName: "filledSpotIcon"
        anchors.fill: parent
        visible: cell.isFilled
        color: Qt.darker(Theme.canvas, 1.12)
        border.color: Theme.outline
    }
    Panel {
        objectName: "selectableIcon"
        anchors.fill: parent
        visible: cell.grid.positionSelectEnabled || landing.containsDrag
        color: "transparent"
        border { width: 3; color: Theme.amber }
    }
    DropArea {
        id: landing

        anchors.fill: parent
        onDropped: drop => cell.grid.OnSimpleDragAndDropEvent((drop.source as UIVehicleSelectCell).slot, cell.slot)
    }
    Clickable {
        objectName: "selectButton"
        anchors.fill: parent
        enabled: !cell.isFilled
        onClicked: cell.grid.OnPositionSelected(cell.slot)
    }
    UIVehicleDragAndDropIcon {
        anchors.fill: parent
        visible: cell.isFilled
        cell: cell
        dragLayer: cell.grid
        onClicked: cell.grid.OnPositionSelected(cell.slot)
        onDragStarted: cell.grid.HideDropdownMenu()
    }
}
