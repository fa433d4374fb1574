import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

UICombinedVehicleButton {
    open: owned
    available: forSale
    comingSoon: absent

    UIOpenVehicleButton {
        id: owned

        objectName: "open"
        anchors.fill: parent

        Clickable {
            objectName: "button"
            anchors.fill: parent
            scale: pressed ? 0.96 : 1
            onClicked: owned.OnButtonClick()

            VehicleCard {
                face: owned
                owned: true
                color: owned.isSelected ? Theme.olive : Theme.raised
                border { width: owned.isSelected ? 3 : 1; color: owned.isSelected ? Theme.amber : Theme.edge }
            }
            ProgressBar {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap + 4 }
                height: 30
                value: owned.progress

                Label {
                    objectName: "buildProgress"
                    anchors.centerIn: parent
                    text: owned.buildProgress
                    bold: true
                    outlined: true
                }
            }
            Icon {
                objectName: "selectedLabel"
                anchors { right: parent.right; top: parent.top; margins: Theme.gap - 2 }
                visible: owned.isSelected
                name: "tab-build"
                size: 28
            }
        }
    }
    UIAvailableVehicleButton {
        id: forSale

        objectName: "available"
        anchors.fill: parent

        VehicleCard { face: forSale }
        Button {
            id: buy

            objectName: "button"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 5 }
            height: Theme.touchSize
            visible: forSale.isAffordable
            icon: "coins"
            text: forSale.vehiclePriceCoins
            textName: "vehiclePriceCoins"
            textSize: Theme.textBody
            onClicked: forSale.OnButtonClick()
        }
        Button {
            objectName: "disabledButton"
            anchors.fill: buy
            visible: !forSale.isAffordable
            color: Theme.disabled
            icon: buy.icon
            text: buy.text
            textName: buy.textName
            textSize: buy.textSize
            onClicked: forSale.OnDisabledButtonClick()
        }
    }
    UIComingSoonVehicleButton {
        id: absent

        objectName: "comingSoon"
        anchors.fill: parent

        Panel { anchors.fill: parent; sunken: true }
        Icon { anchors { centerIn: parent; verticalCenterOffset: -18 } name: "coming-soon"; size: 84; opacity: 0.7 }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            text: "Coming soon"
            color: Theme.muted
            bold: true
        }
    }
}
