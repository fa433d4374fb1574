import QtQuick
import Marrowfield.Engine
import Marrowfield.Liveops

UIStoreButton {
    id: control

    required property Item openerSlot
    required property Item topBarSlot

    Opener {
        objectName: "storeButton"
        parent: control.openerSlot
        visible: !control.showsStarterPack
        icon: "store"
        text: "Store"
        onClicked: control.OnButtonClick()
    }
    Opener {
        objectName: "starterPackButton"
        parent: control.openerSlot
        visible: control.showsStarterPack
        icon: "crystal-pack-3"
        text: "Starter"
        onClicked: control.OnButtonClick()

        Badge {}
    }
    IconButton {
        objectName: "OnButtonClick"
        parent: control.topBarSlot
        size: Theme.touchSize
        icon: "plus"
        color: Theme.violet
        onClicked: control.OnButtonClick()
    }
}
