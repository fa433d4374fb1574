import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

UIWatchAdButton {
    id: watchAd

    property alias text: button.text
    property alias caption: button.caption
    property alias textSize: button.textSize

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Button {
        id: button

        objectName: "button"
        anchors.fill: parent
        text: "Free"
        icon: "watch-ad"
        color: Theme.blue
        onClicked: watchAd.OnButtonClick()
    }
}
