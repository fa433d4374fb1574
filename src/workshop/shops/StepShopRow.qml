import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// The plate of an upgrade, paid with currency or with an advertisement. It fills its item.
ShopRow {
    id: row

    required property StepShopItem step
    property alias valueName: value.objectName
    property alias valueY: value.y
    property string adName: "watchAdButton"
    readonly property alias buyButton: buyButton
    readonly property alias watchAdButton: watchAdButton

    item: step
    // An item with nothing to sell takes no room in its list.
    implicitHeight: step.hasNextData ? 78 : 0
    visible: step.hasNextData

    RichLabel {
        id: value

        x: row.detailsX
        y: 39
        width: row.detailsWidth
        height: 24
        markup: row.step.valueText
    }
    PriceButton { id: buyButton; plate: row; visible: !row.step.isPaidByAd; caption: "Upgrade" }
    UIWatchAdButtonView {
        id: watchAdButton

        objectName: row.adName
        anchors.fill: buyButton
        visible: row.step.isPaidByAd
        caption: "Upgrade"
    }
}
