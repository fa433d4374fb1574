import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

// The vehicle in a cell of the team's grid. A copy of it follows the finger, above all cells.
MouseArea {
    id: handle

    required property UIVehicleSelectCell cell
    required property Item dragLayer

    signal dragStarted

    objectName: "UIVehicleDragAndDropIcon"
    cursorShape: Qt.OpenHandCursor
    preventStealing: true

    drag { target: ghost; smoothed: false; onActiveChanged: if (handle.drag.active) handle.dragStarted() }
    onPressed: {
        const centre = mapToItem(dragLayer, width / 2, height / 2)
        ghost.x = centre.x - ghost.width / 2
        ghost.y = centre.y - ghost.height / 2
    }
    onReleased: ghost.Drag.drop()

    Icon { id: picture; anchors.centerIn: parent; name: handle.cell.vehicleIcon; size: 120; opacity: ghost.visible ? 0.3 : 1 }
    Icon {
        objectName: "levelUpIndicator"
        anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
        visible: handle.cell.isLevelUpIndicatorVisible
        name: "level-up"
        size: 28
    }
    Icon {
        id: ghost

        parent: handle.dragLayer
        visible: handle.drag.active
        name: picture.name
        size: picture.size
        Drag.active: handle.drag.active
        Drag.source: handle.cell
        Drag.hotSpot: Qt.point(width / 2, height / 2)
    }
}
