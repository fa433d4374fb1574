import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop
import Marrowfield.Campaign

ColumnLayout {
    spacing: Theme.gap

    UpgradeIntro {
        Layout.fillWidth: true
        Layout.fillHeight: true
        icon: "offline-coins"
        text: "Your team keeps earning coins while you are in the workshop or away. The further you have come, the more it brings in."
    }
    UIIncreaseOfflineCoinsProductionView { id: share; Layout.fillWidth: true }
    UIIncreaseOfflineCoinsTimeView { id: time; Layout.fillWidth: true }
    IconLabel {
        Layout.alignment: Qt.AlignHCenter
        visible: !share.hasNextData && !time.hasNextData
        icon: "maxed"
        text: "Fully upgraded"
    }
}
