import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

// The look of every kind of UIOfflineEarnings, which takes this dialog's watchAdButton as its own.
Dialog {
    id: dialog

    required property UIOfflineEarnings window
    readonly property alias watchAdButton: watchAdButton

    objectName: "offlineEarningsRoot"
    open: window.isOpen
    title: "Welcome back"
    icon: "offline-time"

    Label {
        objectName: "awayTimeText"
        Layout.fillWidth: true
        text: dialog.window.awayTimeText
        font.pixelSize: Theme.textLarge
        horizontalAlignment: Text.AlignHCenter
    }
    // The second is for an event's currency.
    OfflineEarningsRowView {}
    OfflineEarningsRowView {}
    RowLayout {
        spacing: Theme.gap

        UIWatchAdButtonView {
            id: watchAdButton

            objectName: "watchAdButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            caption: "Collect x2"
        }
        Button {
            objectName: "buyButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            caption: "Collect x4"
            icon: "crystal"
            text: dialog.window.buyText
            textName: "buyText"
            color: Theme.violet
            onClicked: dialog.window.OnBuyClick()
        }
    }
    Button {
        objectName: "closeButton"
        Layout.fillWidth: true
        Layout.topMargin: -Theme.gap
        text: "Collect"
        color: Theme.green
        onClicked: dialog.window.OnCloseClicked()
    }
}
