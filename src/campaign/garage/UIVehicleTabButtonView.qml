import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

UIVehicleTabButton {
    id: header

    implicitWidth: tab.implicitWidth
    implicitHeight: tab.implicitHeight
    toggle: tab

    UITabButtonView { id: tab; text: header.name }
}
