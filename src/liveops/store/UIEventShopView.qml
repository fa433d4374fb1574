import QtQuick
import Marrowfield.Liveops

UIEventShop {
    id: shop

    width: parent.width
    height: section.height
    visible: isShown
    _offerButton1: first
    _offerButton2: second
    _offerButton3: third
    _offerButton4: fourth

    StoreSection {
        id: section

        icon: shop.currencyIcon
        title: shop._headerText
        titleName: "_headerText"

        UIEventShopButtonView { id: first; objectName: "_offerButton1" }
        UIEventShopButtonView { id: second; objectName: "_offerButton2" }
        UIEventShopButtonView { id: third; objectName: "_offerButton3" }
        UIEventShopButtonView { id: fourth; objectName: "_offerButton4" }
    }
}
