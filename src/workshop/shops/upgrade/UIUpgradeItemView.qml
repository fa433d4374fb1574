import QtQuick
import Marrowfield.Workshop

UIUpgradeItem {
    id: item

    property alias scroller: row.scroller

    implicitHeight: row.implicitHeight
    buyButton: row.buyButton
    watchAdButton: row.watchAdButton
    upgradeLevel: level

    StepShopRow {
        id: row

        step: item
        title: item.itemNameText
        valueName: "currentProductionText"
        valueY: 48

        UIRepeatFillerView { id: level; objectName: "upgradeLevel"; x: row.detailsX; y: 33; width: row.detailsWidth }
    }
}
