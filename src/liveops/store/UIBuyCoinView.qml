import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Liveops

UIBuyCoin {
    id: component

    Layout.fillWidth: true
    implicitHeight: card.implicitHeight

    CurrencyPackCard { id: card; pack: component; amountColor: Theme.coins }
}
