import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// Its window shows and hides it, so give `visible` no binding.
UITimeWarpFreeWindow {
    id: panel

    objectName: "freeTimeWarpWindow"
    implicitHeight: 120

    TimeWarpPanel { offer: panel; title: "Free warp"; iconName: "freeWarpIcon" }
    Button {
        objectName: "activateButton"
        anchors { right: parent.right; rightMargin: Theme.gap + 4; verticalCenter: parent.verticalCenter }
        width: 130
        text: "Activate"
        color: Theme.green
        onClicked: panel.OnActivateButtonClick()
    }
}
