import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// The balances.
Rectangle {
    readonly property alias coinsDisplay: coinsDisplay

    width: parent.width
    height: 58
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.raised }
        GradientStop { position: 1; color: Theme.panel }
    }

    Blocker {}
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.outline }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: -1 }
        width: 524
        height: Theme.touchSize

        UICurrencyAmountDisplayView { id: coinsDisplay; objectName: "topBarCurrencyDisplay" }
        Heading { anchors.centerIn: parent; anchors.horizontalCenterOffset: 4; text: "Campaign"; color: Theme.canvas; font.pixelSize: Theme.textLarge }
        TopBarCrystals {
            anchors { right: settings.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 124
            height: 38
        }
        UISettingsButton {
            id: settings

            anchors.right: parent.right
            width: Theme.touchSize
            height: Theme.touchSize

            IconButton { objectName: "button"; anchors.fill: parent; icon: "settings"; onClicked: settings.OpenSettings() }
        }
    }
}
