import QtQuick
import Marrowfield.Engine

ProgressDisplay {
    id: display

    property alias color: bar.color

    implicitWidth: bar.implicitWidth
    implicitHeight: 20

    ProgressBar { id: bar; objectName: "progressBar"; anchors.fill: parent; value: display.value; maxValue: display.maxValue }
    Label {
        objectName: "progressText"
        anchors.centerIn: parent
        text: display.progressText
        outlined: true
        font.pixelSize: Theme.textSmall
    }
}
