import QtQuick
import QtQuick.Layouts
import Marrowfield.Liveops

UIEventShopButton {
    id: pack

    Layout.fillWidth: true
    implicitHeight: card.implicitHeight

    PackCard {
        id: card

        anchors.fill: parent
        icon: pack._icon || "event"
        amount: pack._amountText
        button {
            objectName: "_button"
            text: pack._priceText
            textName: "_priceText"
            enabled: pack.Interactable
            onClicked: pack.OnClick()
        }
    }
}
