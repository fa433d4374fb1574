pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UIVehicleCategory {
    id: category

    property alias title: heading.text

    Layout.fillWidth: true
    implicitHeight: cards.y + cards.height
    buttonsRoot: cards
    vehicleButtonPrefab: Component {
        UICombinedVehicleButtonView { width: (cards.width - 2 * cards.spacing) / 3; height: cards.height }
    }

    onNotEnoughCoins: notice.restart()

    Heading { id: heading; height: 24; color: Theme.canvas; font.pixelSize: Theme.textBody - 2 }
    Rectangle {
        anchors { left: heading.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: heading.verticalCenter }
        height: 2
        color: Theme.raised
    }
    Row {
        id: cards

        objectName: "buttonsRoot"
        y: heading.height + 2
        width: parent.width
        height: 166
        spacing: Theme.gap - 2
    }

    // Made at the first purchase that fails.
    Deferred {
        anchors { horizontalCenter: parent.horizontalCenter; top: cards.top; topMargin: 28 }
        width: 330
        height: 64
        visible: notice.running
        sourceComponent: Panel {
            objectName: "notEnoughCoinsNotification"
            color: Theme.red
            border { width: 2; color: Theme.text }

            Column {
                anchors.centerIn: parent

                IconLabel { anchors.horizontalCenter: parent.horizontalCenter; icon: "coins"; text: "Not enough coins" }
                Label { text: "Win battles in the campaign to earn more."; font.pixelSize: Theme.textSmall }
            }
        }
    }
    Timer { id: notice; interval: 2000 }
}
