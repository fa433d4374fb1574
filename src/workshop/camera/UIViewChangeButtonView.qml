import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

UIViewChangeButton {
    id: viewChange

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    IconButton {
        id: button

        objectName: "button"
        anchors.fill: parent
        icon: viewChange.isZoomEnabled ? "view-zoom-on" : "view-zoom-off"
        onClicked: viewChange.OnClick()
    }
}
