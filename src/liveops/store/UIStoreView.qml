pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Core
import Marrowfield.Liveops

UIStore {
    id: window

    readonly property alias starterPackSlot: starterPackSlot

    anchors.fill: parent
    cashContainer: cashRow
    coinsContainer: coinsRow
    eventCurrencyContainer: eventShop
    eventOffer: eventBundle
    onOpened: list.contentY = 0

    Dialog {
        objectName: "root"
        queueName: "storeWindow"
        open: window.isOpen
        title: "Store"
        icon: "store"
        frameWidth: Theme.dialogWidth + 2 * Theme.gapLarge
        spacing: Theme.gap
        closeName: "Close"
        onCloseClicked: window.Close()

        RowLayout {
            spacing: Theme.gap

            Label { Layout.fillWidth: true; text: "Supplies for the workshop and the front"; color: Theme.muted }
            UICrystalsDisplayView {}
        }
        ScrollList {
            id: list

            objectName: "_scroll"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, window.height - 270)
            spacing: Theme.gap + 2

            Column { id: starterPackSlot; width: parent.width }
            UIDynamicOfferPanelView {}
            UIEventOfferView { id: eventBundle }
            Deferred {
                width: parent.width
                sourceComponent: StoreSection {
                    icon: "crystal"
                    title: "Crystals"

                    CrystalPack { store: window; icon: "crystal-pack-1"; crystals: 25 }
                    CrystalPack { store: window; icon: "crystal-pack-2"; crystals: 100 }
                    CrystalPack { store: window; icon: "crystal-pack-3"; crystals: 650 }
                    CrystalPack { store: window; icon: "crystal-pack-4"; crystals: 2500 }
                }
            }
            UIEventShopView { id: eventShop; objectName: "eventCurrencyContainer" }
            UIBuyCurrencyContainer {
                id: cashRow

                objectName: "cashContainer"
                width: parent.width
                height: childrenRect.height

                Deferred {
                    width: parent.width
                    sourceComponent: StoreSection {
                        icon: "cash"
                        title: "Cash"
                        Component.onCompleted: cashRow.OnButtonsMade()

                        UIBuyCashView {}
                        UIBuyCashView {}
                        UIBuyCashView {}
                        UIBuyCashView {}
                    }
                }
            }
            UIBuyCurrencyContainer {
                id: coinsRow

                objectName: "coinsContainer"
                width: parent.width
                height: childrenRect.height

                Deferred {
                    width: parent.width
                    sourceComponent: StoreSection {
                        icon: "coins"
                        title: "Coins"
                        Component.onCompleted: coinsRow.OnButtonsMade()

                        UIBuyCoinView {}
                        UIBuyCoinView {}
                        UIBuyCoinView {}
                        UIBuyCoinView {}
                    }
                }
            }
        }
    }
}
