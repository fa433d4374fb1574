pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

UIUpgradeShop {
    id: shop

    // The panel's header, to which the shop lends its tab.
    required property Item header

    visible: tab.isOn
    toggle: tab
    itemsRoot: list.column
    increaseOfflineEarningsItem: offlineEarnings
    increaseOfflineTimeItem: offlineTime
    clickerShopItem: clicker
    upgradeItemsPrefab: Component {
        UIUpgradeItemView { width: list.column.width; scroller: list }
    }

    ShopTab { id: tab; parent: shop.header; position: 1; text: "Upgrade"; icon: "tab-upgrade" }

    ScrollList {
        id: list

        objectName: "scroll"
        anchors.fill: parent
        interactive: !shop.LockScroll
        column.objectName: "shopItemsRoot"
        column.bottomPadding: Theme.gap

        Column {
            width: parent.width
            spacing: list.spacing
            visible: shop.showSpecialButtons

            UIIncreaseOfflineEarningsItemView { id: offlineEarnings; objectName: "increaseOfflineEarningsItem"; width: parent.width }
            UIIncreaseOfflineTimeItemView { id: offlineTime; objectName: "increaseOfflineTimeItem"; width: parent.width }
            UIClickerShopItemView { id: clicker; objectName: "clickerShopItem"; width: parent.width }
        }
    }
}
