import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// The buy button of a shop row.
Button {
    required property ShopRow plate

    objectName: "buyButton"
    anchors { top: parent.top; bottom: parent.bottom; margins: Theme.gap - 1 }
    x: plate.buttonX
    width: plate.buttonWidth
    enabled: plate.item.canBuy
    sound: ""
    icon: plate.item.currencyIcon
    iconSize: 26
    text: plate.item.priceText
    textName: "priceText"
}
