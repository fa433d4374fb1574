import QtQuick
import Marrowfield.Workshop

UIIncreaseOfflineCoinsProduction {
    id: item

    implicitHeight: row.implicitHeight
    buyButton: row.buyButton
    watchAdButton: row.watchAdButton

    StepShopRow { id: row; step: item; title: "Offline coins"; valueName: "currentProductionText" }
}
