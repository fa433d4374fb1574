import QtQuick
import Marrowfield.Engine

// The main scene. What comes later is drawn above, and runs after, what comes earlier.
Item {
    anchors.fill: parent
}
