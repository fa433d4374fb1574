pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UITimeWarpReceiveWindow {
    id: window

    anchors.fill: parent

    Dialog {
        objectName: "root"
        open: window.isOpen
        queueName: "timeWarpReceiveWindow"
        title: "Time warp"
        icon: "time-warp"
        frameWidth: 440

        Deferred {
            Layout.fillWidth: true
            sourceComponent: ColumnLayout {
                spacing: Theme.gapLarge

                Paragraph { objectName: "timeWarpText"; Layout.fillWidth: true; text: window.timeWarpText }
                Panel {
                    Layout.fillWidth: true
                    implicitHeight: 108
                    sunken: true

                    TimeWarpEarnings {
                        anchors.centerIn: parent
                        icon: window.currencyIcon
                        text: window.earningsText
                        textSize: Theme.textHuge
                    }
                }
                Button {
                    objectName: "Close"
                    Layout.fillWidth: true
                    text: "Collect"
                    color: Theme.green
                    onClicked: window.Close()
                }
            }
        }
    }
}
