import QtQuick

// What everything in the 3D view is lit by.
QtObject {
    property vector3d toSun: Qt.vector3d(0, 1, 0)
    property color sky
}
