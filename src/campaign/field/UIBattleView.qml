pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

UIBattle {
    id: battle

    // Darkens the ground beside the field in a wide window, most at its outer end.
    component SideShade: Rectangle {
        id: shade

        width: (parent.width - 540) / 2
        height: parent.height
        visible: width >= 1
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: "#000b0d08" }
            GradientStop { position: 90 / Math.max(shade.width, 100); color: "#8c0b0d08" }
            GradientStop { position: 1; color: Theme.veil }
        }
    }

    // What lies over the battle at its top and at its bottom, in the units of its parent.
    property real topInset
    property real bottomInset
    readonly property rect sight: SightRect()
    readonly property real room: parent.height - topInset - bottomInset
    readonly property real fit: room > 0 ? Math.min(1, room / sight.height) : 1

    width: parent.width / fit
    height: parent.height / fit
    scale: fit
    transformOrigin: Item.TopLeft
    fontFamily: Theme.bodyFont
    field: column

    SideShade { rotation: 180 }
    SideShade { anchors.right: parent.right }

    Item {
        id: column

        // The sight at the top of the room, where enemies come in.
        x: (battle.width - width) / 2
        y: battle.topInset / battle.fit - battle.sight.y
        width: 540
        height: 960

        Repeater {
            model: 9

            MouseArea {
                required property int index
                readonly property rect place: battle.CellRect(index)

                objectName: "cell"
                x: place.x
                y: place.y
                width: place.width
                height: place.height
                preventStealing: true
                onPressed: mouse => battle.PressCell(index, Qt.point(x + mouse.x, y + mouse.y))
                onPositionChanged: mouse => battle.MovePointer(Qt.point(x + mouse.x, y + mouse.y))
                onReleased: battle.ReleasePointer()
                onCanceled: battle.CancelPointer()
            }
        }
    }
}
