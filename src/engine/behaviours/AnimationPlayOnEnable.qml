import QtQuick

// Plays its animation from the start each time it is shown.
Item {
    id: item

    required property Animation anim

    onVisibleChanged: visible ? anim.restart() : anim.stop()
    Component.onCompleted: if (item.visible) item.anim.restart()
}
