import QtQuick

// Keeps every touch from what lies beneath it.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}
