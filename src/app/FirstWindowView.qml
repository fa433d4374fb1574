import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop
import Marrowfield.App

FirstWindow {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.panel }
    Icon { anchors.centerIn: parent; name: "logo"; size: 280 }

    UICurrencyAmountDisplayView { id: amount; x: Theme.gapLarge; y: Theme.gapLarge }
    UICurrencyProductionDisplayView { anchors { top: amount.bottom; right: amount.right } }
    TopBarCrystals { anchors { top: parent.top; right: parent.right; margins: Theme.gapLarge } }
    CurrencyGeneratorView { anchors { bottom: parent.bottom; right: parent.right; margins: Theme.gapLarge } }
}
