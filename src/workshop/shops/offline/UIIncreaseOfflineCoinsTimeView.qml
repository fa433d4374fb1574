import QtQuick
import Marrowfield.Workshop

UIIncreaseOfflineCoinsTime {
    id: item

    implicitHeight: row.implicitHeight
    buyButton: row.buyButton
    watchAdButton: row.watchAdButton

    StepShopRow { id: row; step: item; title: "Offline time"; valueName: "currentTimeText" }
}
