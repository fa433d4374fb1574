import QtQuick
import Marrowfield.Engine
import Marrowfield.Services

AdsCallbacks {
    id: callbacks

    anchors.fill: parent

    Blocker { objectName: "inputBlocker"; visible: callbacks.isInputBlocked }
}
