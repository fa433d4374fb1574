pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

UIWatchAdButton {
    id: watchAd

    property string text: "Free"
    property string caption
    property int textSize: Theme.textLarge

    // Nothing until the key is made, so whoever places one gives it a width.
    implicitWidth: key.implicitWidth
    // A key's height, before the key is made.
    implicitHeight: Theme.buttonHeight + (caption ? 8 : 0)

    // Most of these wait hidden beside a price that is paid in money, so the key is made when first shown.
    Deferred {
        id: key

        anchors.fill: parent
        sourceComponent: Button {
            objectName: "button"
            text: watchAd.text
            caption: watchAd.caption
            textSize: watchAd.textSize
            icon: "watch-ad"
            color: Theme.blue
            onClicked: watchAd.OnButtonClick()
        }
    }
}
