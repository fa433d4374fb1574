import QtQuick
import Marrowfield.Workshop

UIProductionOfflineEarnings {
    id: earnings

    anchors.fill: parent
    buyPrice: 5
    watchAdButton: dialog.watchAdButton
    moneyEarnAnimation: flow

    OfflineEarningsDialog { id: dialog; window: earnings }
    CurrencyFlowAnimationView { id: flow; objectName: "moneyEarnAnimation"; anchors.centerIn: parent }
}
