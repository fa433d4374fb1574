import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

OfflineEarningsRow {
    Layout.fillWidth: true
    implicitHeight: 160
    earningsDisplay: earnings
    maxTimeDisplay: maxTime
    maxProductionDisplay: maxProduction

    Panel { anchors.fill: parent; sunken: true }
    UICurrencyDisplayView { id: earnings; objectName: "earningsDisplays"; width: parent.width; height: 92 }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: earnings.bottom; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
        height: 1
        color: Theme.raised
    }
    UIMaxCurrencyOfflineTime {
        id: maxTime

        objectName: "offlineMaxTimeDisplays"
        anchors { left: parent.left; right: parent.horizontalCenter; top: earnings.bottom; bottom: parent.bottom }

        OfflineLimit {
            caption: "Earns for up to"
            icon: maxTime.offlineTimeIcon
            iconName: "offlineTimeIcon"
            text: maxTime.offlineTimeText
            textName: "offlineTimeText"
        }
    }
    UIMaxCurrencyOfflineProduction {
        id: maxProduction

        objectName: "offlineMaxProductionDisplays"
        anchors { left: parent.horizontalCenter; right: parent.right; top: earnings.bottom; bottom: parent.bottom }

        OfflineLimit {
            caption: "Offline production"
            icon: maxProduction.offlineProductionIcon
            iconName: "offlineProductionIcon"
            text: maxProduction.offlineProductionText
            textName: "offlineProductionText"
        }
    }
}
