import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// The two shops, below a header with their tabs.
Rectangle {
    readonly property alias buildShop: buildShop
    readonly property alias upgradeShop: upgradeShop

    color: Theme.sunken

    Blocker {}
    Rectangle {
        id: band

        width: parent.width
        height: 64
        border.color: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.raised }
            GradientStop { position: 1; color: Theme.panel }
        }

        Rectangle { width: parent.width; height: 2; color: Theme.edge }
        Item { id: header; anchors { fill: parent; margins: Theme.gap - 2; topMargin: Theme.gap } }
    }
    Item {
        anchors { fill: parent; topMargin: band.height + Theme.gap - 2; leftMargin: Theme.gap - 2; rightMargin: 3 }

        UIBuildShopView { id: buildShop; objectName: "buildShop"; anchors.fill: parent; header: header }
        UIUpgradeShopView { id: upgradeShop; objectName: "upgradeShop"; anchors.fill: parent; header: header }
    }
}
