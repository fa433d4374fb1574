pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

// The key lies higher than the buttons of the result windows, so that a late tap does not close them.
UIBlitzTapWindow {
    id: window

    anchors.fill: parent
    visible: false

    // Open while its component is shown.
    Dialog {
        open: true
        title: "Blitz"
        icon: "blitz"

        Deferred {
            Layout.fillWidth: true
            sourceComponent: ColumnLayout {
                spacing: Theme.gapLarge

                Item {
                    Layout.fillWidth: true
                    implicitHeight: 390

                    Column {
                        objectName: "countdownRoot"
                        anchors.centerIn: parent
                        visible: !window.isTapping

                        Heading { width: 300; text: "Get ready" }
                        Heading {
                            objectName: "countdownText"
                            width: 300
                            text: window.countdownText
                            color: Theme.amber
                            font.pixelSize: 3 * Theme.textHuge
                        }
                    }
                    ColumnLayout {
                        objectName: "tappingRoot"
                        anchors.fill: parent
                        visible: window.isTapping
                        spacing: Theme.gap

                        Button {
                            objectName: "tapButton"
                            Layout.alignment: Qt.AlignHCenter
                            implicitWidth: 210
                            implicitHeight: 210
                            radius: width / 2
                            color: Theme.red
                            icon: "tap"
                            iconSize: 110
                            onClicked: window.OnButtonTap()
                        }
                        Heading {
                            objectName: "tapCountText"
                            Layout.fillWidth: true
                            text: window.taps
                            font.pixelSize: Theme.textHuge
                        }
                        ProgressBar {
                            objectName: "tappingProgress"
                            Layout.fillWidth: true
                            Layout.margins: Theme.gapLarge
                            implicitHeight: 24
                            value: window.taps
                            maxValue: window.maxTaps

                            Icon {
                                objectName: "doubleBoostIcon"
                                anchors.verticalCenter: parent.verticalCenter
                                x: parent.width * window.doubleBoostPosition - width / 2
                                name: "boost-x2"
                                size: 44
                            }
                        }
                        Paragraph {
                            objectName: "timeLeftText"
                            Layout.fillWidth: true
                            text: window.timeLeftText
                            color: Theme.amber
                            bold: true
                            font.pixelSize: Theme.textTitle
                        }
                    }
                }
                Paragraph {
                    objectName: "previousAttemptText"
                    Layout.fillWidth: true
                    text: window.previousAttemptText
                    color: Theme.muted
                }
            }
        }
    }
}
