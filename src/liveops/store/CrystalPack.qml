import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Liveops

PackCard {
    id: card

    required property UIStore store
    required property int crystals

    Layout.fillWidth: true
    amount: crystals
    amountColor: Theme.crystals
    button {
        objectName: "BuyCrystals"
        icon: ""
        text: "Get"
        color: Theme.amber
        onClicked: card.store.BuyCrystals(card.crystals)
    }
}
