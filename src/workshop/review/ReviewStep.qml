pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

// A question of the mechanic's, with two answers. Each button is named after what it calls.
Dialog {
    id: step

    property string text
    property string noName
    property string noText
    property string yesName
    property string yesText

    signal declined
    signal agreed

    objectName: "flowSteps"

    Deferred {
        Layout.fillWidth: true
        sourceComponent: ColumnLayout {
            spacing: Theme.gapLarge

            SpeechBubble { Layout.fillWidth: true; text: step.text }
            RowLayout {
                spacing: Theme.gap

                Button {
                    objectName: step.noName
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: step.noText
                    color: Theme.steel
                    onClicked: step.declined()
                }
                Button {
                    objectName: step.yesName
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: step.yesText
                    icon: step.icon
                    color: Theme.green
                    onClicked: step.agreed()
                }
            }
        }
    }
}
