import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UITopBarBoostIndicator {
    id: indicator

    // For the production display beside it.
    readonly property color productionColor: isBoosted ? Theme.amber : Theme.text

    RowLayout {
        objectName: "runningBoostRoot"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: Math.min(parent.width - Theme.gap, 170)
        visible: indicator.isBoosted
        spacing: Theme.gapSmall

        Icon { name: "boost"; size: 26 }
        Label { objectName: "boostMultiplier"; text: indicator.boostMultiplier; color: Theme.amber; bold: true }
        ProgressBar {
            objectName: "boostProgress"
            Layout.fillWidth: true
            implicitHeight: 10
            value: indicator.progressValue
            maxValue: indicator.progressMaxValue
        }
    }
}
