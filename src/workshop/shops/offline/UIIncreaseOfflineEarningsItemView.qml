import QtQuick
import Marrowfield.Workshop

UIIncreaseOfflineEarningsItem {
    id: item

    implicitHeight: row.implicitHeight
    buyButton: row.buyButton
    watchAdButton: row.watchAdButton

    StepShopRow { id: row; step: item; title: "Offline earnings"; valueName: "productionText"; iconName: "offlineProductionIcon" }
}
