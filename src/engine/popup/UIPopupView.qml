import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine

UIPopup {
    id: popup

    anchors.fill: parent

    Dialog {
        objectName: "root"
        open: popup.isShown
        blocking: true
        title: "Notice"
        icon: "warning"

        Paragraph {
            objectName: "messageText"
            Layout.fillWidth: true
            text: popup.messageText
        }
        Button {
            objectName: "Close"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 180
            text: "OK"
            onClicked: popup.Close()
        }
    }
}
