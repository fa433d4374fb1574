import QtQuick
import Marrowfield.Engine
import Marrowfield.Core
import Marrowfield.Workshop

// A top bar's balance. Collected currency flies to its icon.
UICurrencyAmountDisplay {
    id: display

    // Only this icon flies here. Without one, every icon does that has no other place.
    property alias flowIcon: target.icon

    implicitWidth: 176
    implicitHeight: Theme.touchSize

    Counter {
        anchors.fill: parent
        icon: display._currencyIcon
        iconName: "_currencyIcon"
        text: display._display
        textName: "_display"
        textColor: Theme.colorOf(icon)
    }
    FlowTarget { id: target; width: display.height; height: width }
}
