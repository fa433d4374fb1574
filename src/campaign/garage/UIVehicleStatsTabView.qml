import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Campaign

UIVehicleStatsTab {
    id: tab

    anchors.fill: parent
    gunInfoPrefab: Component { UIGunInfoView {} }
    gunInfosRoot: guns
    ultimateInfo: ultimate
    vehicleBuildProgressBar: buildBar

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap - 2

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sunken: true

            Rectangle {
                id: well

                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gap - 2 }
                width: 236
                radius: Theme.radius - 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.canvas }
                    GradientStop { position: 1; color: Qt.darker(Theme.canvas, 1.4) }
                }

                Icon { anchors.centerIn: parent; name: tab.vehicleIcon; size: 228 }
            }
            Column {
                anchors { left: well.right; right: parent.right; margins: Theme.gapLarge; verticalCenter: parent.verticalCenter }
                spacing: Theme.gapSmall + 2

                Heading { width: parent.width; text: tab.vehicleName; horizontalAlignment: Text.AlignLeft }
                Label { objectName: "currentLevelText"; text: tab.currentLevelText; color: Theme.amber; bold: true; font.pixelSize: Theme.textHuge }
                ProgressBar { objectName: "levelUpProgress"; width: parent.width; height: 16; value: tab.levelUpProgress; maxValue: 10 }
                Label {
                    width: parent.width
                    text: "Stronger guns every 10 levels"
                    color: Theme.muted
                    font.pixelSize: Theme.textSmall
                }
            }
        }
        Column { id: guns; Layout.fillWidth: true; spacing: parent.spacing }
        UIUltimateInfoView { id: ultimate; objectName: "ultimateInfo"; Layout.fillWidth: true }
        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 38
            spacing: Theme.gap

            Label { text: "Built in the workshop"; color: Theme.muted }
            SegmentedBarView { id: buildBar; objectName: "vehicleBuildProgressBar"; Layout.fillWidth: true; implicitHeight: 16; segmentCount: 10 }
            Label { objectName: "vehicleBuildProgressText"; text: tab.vehicleBuildProgressText; color: Theme.amber; bold: true }
        }
        StatRow {
            Layout.fillWidth: true
            icon: "health"
            title: "Armour"
            note: "Grows with each tenth built"
            value: tab.healthText
            valueName: "healthText"
        }
        StatRow {
            Layout.fillWidth: true
            icon: "repair"
            title: "Repair"
            note: "Grows with each tenth built"
            value: tab.repairSpeedText
            valueName: "repairSpeedText"
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 72
            Layout.topMargin: Theme.gapSmall
            spacing: Theme.gap

            Button {
                objectName: "changeAmountButton"
                Layout.preferredWidth: 124
                Layout.fillHeight: true
                caption: "Levels"
                text: tab.buyAmountText
                textName: "buyAmountText"
                color: Theme.steel
                onClicked: tab.ChangeAmount()
            }
            Button {
                objectName: "levelUpButton"
                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: tab.canLevelUp
                caption: tab.levelUpAmount > 1 ? `Up ${tab.levelUpAmount} levels` : "Level up"
                icon: "coins"
                text: tab.levelUpCostText
                textName: "levelUpCostText"
                sound: ""
                onClicked: tab.LevelUp()
            }
        }
    }
}
