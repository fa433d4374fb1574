import QtQuick
import Marrowfield.Engine
import Marrowfield.Services

SendMailButton {
    id: mail

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    email: "support@marrowfield.example"
    subject: "Marrowfield feedback"

    Button {
        id: button

        objectName: "button"
        anchors.fill: parent
        text: "Support"
        icon: "mail"
        color: Theme.steel
        onClicked: mail.OnSendMailButtonClick()
    }
}
