pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

UIVehiclePositionSelect {
    id: team

    readonly property size pitch: Qt.size(156, 90)

    implicitHeight: cells.y + 3 * pitch.height + Theme.gapSmall
    cellPrefab: Component {
        UIVehicleSelectCellView { grid: team; width: team.pitch.width - cells.spacing; height: team.pitch.height - cells.spacing }
    }
    cellsRoot: cells
    vehicleDropdown: menu

    Panel { anchors.fill: parent; sunken: true; border.color: team.positionSelectEnabled ? Theme.amber : Theme.outline }
    Paragraph {
        width: parent.width
        height: cells.y
        visible: !team.positionSelectEnabled
        text: "The top row faces the enemy. Drag a tank to move it."
        color: Theme.muted
        font.pixelSize: Theme.textSmall + 1
    }
    Paragraph {
        objectName: "selectPositionRoot"
        width: parent.width
        height: cells.y
        visible: team.positionSelectEnabled
        text: "Tap a spot for the tank"
        color: Theme.amber
        bold: true
    }
    Grid { id: cells; anchors.horizontalCenter: parent.horizontalCenter; y: 34; columns: 3; spacing: Theme.gap - 2 }
    UIVehicleSelectDropdownView {
        id: menu

        objectName: "vehicleDropdown"
        x: Math.max(0, Math.min(cells.x + (slot % 3 + 0.5) * team.pitch.width - width / 2, team.width - width))
        y: cells.y + (Math.floor(slot / 3) + 1) * team.pitch.height - Theme.gap
    }
}
