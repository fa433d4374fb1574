import QtQuick
import Marrowfield.Workshop

UIClickerShopItem {
    id: item

    implicitHeight: row.implicitHeight
    buyButton: row.buyButton
    watchAdButton: row.watchAdButton

    StepShopRow { id: row; step: item; title: "Earnings per tap"; valueName: "productionText"; adName: "adButton" }
}
