import QtQuick
import Marrowfield.Engine
import Marrowfield.Liveops

UIDynamicOffers {
    id: offers

    required property Item openerSlot

    Opener {
        objectName: "OpenStore"
        parent: offers.openerSlot
        visible: offers.isOnSale
        icon: "offer"
        text: "Offer"
        onClicked: offers.OpenStore()

        Badge {}
    }
}
