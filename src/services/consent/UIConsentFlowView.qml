import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Services

UIConsentFlow {
    id: consent

    anchors.fill: parent

    Dialog {
        objectName: "window"
        open: consent.isShown
        title: "Privacy"
        icon: "privacy"

        Paragraph {
            Layout.fillWidth: true
            text: "The game notes what you build, buy and win in two files in its data folder. They stay on this "
                  + "device.\n\nWhile you are signed in, your save is also kept in the cloud under your player id."
        }
        Button {
            objectName: "Close"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 180
            text: "OK"
            onClicked: consent.Close()
        }
    }
}
