import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// Its window shows and hides it, so give `visible` no binding.
UITimeWarpPaidWindow {
    id: panel

    objectName: "paidTimeWarpWindow"
    implicitHeight: 120
    watchAdButton: watchAd

    TimeWarpPanel { offer: panel; title: "Watch and warp" }
    UIWatchAdButtonView {
        id: watchAd

        objectName: "watchAdButton"
        anchors { right: parent.right; rightMargin: Theme.gap + 4; verticalCenter: parent.verticalCenter }
        width: 130
    }
}
