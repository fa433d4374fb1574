pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

UIBuildShop {
    id: shop

    // The panel's header, to which the shop lends its tab and its amount button.
    required property Item header
    readonly property real itemHeight: 78

    visible: tab.isOn
    toggle: tab
    itemsRoot: list.column
    amountIndicator: indicator
    buyAmounts: [1, 10, 100, 0]
    centerOffsetY: 0
    centerOffsetMultiplierY: itemHeight + list.spacing
    buildItemPrefab: Component {
        UIBuildItemView { width: list.column.width; height: shop.itemHeight; scroller: list }
    }

    onScrollRequested: position => {
        list.cancelFlick()
        list.column.forceLayout()
        list.contentY = Math.max(0, Math.min(position, list.contentHeight - list.height))
    }

    ShopTab { id: tab; parent: shop.header; position: 0; text: "Build"; icon: "tab-build" }

    Button {
        objectName: "changeAmountButton"
        parent: shop.header
        x: list.column.width - width - Theme.gap + 1
        width: 136
        height: shop.header.height
        enabled: tab.isOn
        color: Theme.steel
        onClicked: shop.OnChangeAmountButtonClick()

        Label {
            objectName: "buyAmountText"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: indicator.top }
            text: shop.buyAmountText
            opacity: enabled ? 1 : 0.55
            bold: true
            font.pixelSize: Theme.textLarge
            horizontalAlignment: Text.AlignHCenter
        }
        UIRepeatFillerView {
            id: indicator

            objectName: "amountIndicator"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            anchors { leftMargin: 26; rightMargin: 26; bottomMargin: 5 }
            height: 8
            color: enabled ? Theme.amber : Theme.edge
        }
    }
    ScrollList {
        id: list

        objectName: "scroll"
        anchors.fill: parent
        interactive: !shop.LockScroll
        column.objectName: "itemsRoot"
        column.bottomPadding: Theme.gap
    }
}
