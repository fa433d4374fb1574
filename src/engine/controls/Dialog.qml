pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine

// A window over a dimmed screen. Its children are laid out in a column; bind `open` to open it. It is drawn
// when its turn comes: one window at a time, in the order that the WindowQueue is given.
Blocker {
    id: dialog

    property bool open: false
    // Its place in the queue's order.
    property alias queueName: turn.name
    // A message that must be answered goes on top at once.
    property alias blocking: turn.blocking

    property string title
    property string titleName
    property string icon
    // Giving the close button a name is what shows it.
    property string closeName
    property bool canClose: true
    property real frameWidth: Theme.dialogWidth
    property alias spacing: body.spacing
    default property alias content: body.data
    readonly property real headerHeight: 60
    // Between the frame and its header.
    readonly property real headerMargin: 6
    // What the title leaves at either end of the header, for the icon and the close button.
    readonly property real titleInset: 62

    signal closeClicked

    visible: open && turn.isShown
    onVisibleChanged: {
        if (visible)
            entrance.restart()
    }

    data: [
        WindowTurn {
            id: turn

            name: dialog.objectName
            // A window of a screen that is not shown does not ask.
            wanted: dialog.open && dialog.parent !== null && dialog.parent.visible
        },
        Rectangle { id: veil; anchors.fill: parent; color: Theme.veil },
        Rectangle {
            id: frame

            anchors.centerIn: parent
            width: dialog.frameWidth
            height: body.y + body.implicitHeight + 22
            radius: Theme.radiusLarge
            color: Theme.panel
            border { width: 2; color: Theme.edge }

            // The header and the corners' rivets, made when the window is first shown. Its title is there from
            // the start, for what reads it.
            Deferred {
                anchors.fill: parent
                sourceComponent: Item {
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: dialog.headerMargin }
                        height: dialog.headerHeight
                        radius: Theme.radius
                        border.color: Theme.outline
                        gradient: Gradient {
                            GradientStop { position: 0; color: Qt.lighter(Theme.olive, 1.15) }
                            GradientStop { position: 1; color: Qt.darker(Theme.olive, 1.25) }
                        }

                        Icon {
                            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                            name: dialog.icon
                            size: 44
                        }
                        IconButton {
                            objectName: dialog.closeName
                            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                            visible: dialog.closeName !== "" && dialog.canClose
                            icon: "close"
                            color: Theme.red
                            onClicked: dialog.closeClicked()
                        }
                    }
                    Repeater {
                        model: 2

                        Rectangle {
                            required property int index

                            x: index === 0 ? 8 : dialog.frameWidth - 15
                            y: frame.height - 15
                            width: 7
                            height: width
                            radius: width / 2
                            color: Theme.edge
                        }
                    }
                }
            }
            // Declared after the header, so that it is drawn above it.
            Heading {
                x: dialog.headerMargin + dialog.titleInset
                y: dialog.headerMargin
                width: parent.width - 2 * x
                height: dialog.headerHeight
                objectName: dialog.titleName
                text: dialog.title
                style: Text.Raised
            }
            ColumnLayout {
                id: body

                x: 20
                y: dialog.headerMargin + dialog.headerHeight + Theme.gapLarge
                width: parent.width - 2 * x
                spacing: Theme.gapLarge
            }
        },
        ParallelAnimation {
            id: entrance

            NumberAnimation { target: veil; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
            NumberAnimation {
                target: frame
                property: "scale"
                from: 0.82
                to: 1
                duration: Theme.smooth
                easing.type: Easing.OutBack
            }
        }
    ]
}
