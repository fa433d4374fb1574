import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

// A question of the mechanic's, with two answers. Each button is named after what it calls.
Dialog {
    id: step

    property alias text: bubble.text
    property alias noName: no.objectName
    property alias noText: no.text
    property alias yesName: yes.objectName
    property alias yesText: yes.text

    signal declined
    signal agreed

    objectName: "flowSteps"

    SpeechBubble { id: bubble; Layout.fillWidth: true }
    RowLayout {
        spacing: Theme.gap

        Button { id: no; Layout.fillWidth: true; Layout.preferredWidth: 1; color: Theme.steel; onClicked: step.declined() }
        Button {
            id: yes

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            icon: step.icon
            color: Theme.green
            onClicked: step.agreed()
        }
    }
}
