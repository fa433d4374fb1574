import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Services

UIGoogleSignIn {
    id: signIn

    implicitHeight: 84

    Panel { anchors.fill: parent }
    RowLayout {
        anchors { fill: parent; margins: Theme.gap + 2 }
        spacing: Theme.gap + 2

        Icon { name: "cloud"; size: 48 }
        ColumnLayout {
            spacing: 0

            Label { Layout.fillWidth: true; text: "Cloud save"; bold: true; font.pixelSize: Theme.textLarge }
            Label {
                objectName: "userIdText"
                Layout.fillWidth: true
                visible: signIn.isSignedIn
                text: signIn.userIdText
                color: Theme.muted
                font.pixelSize: Theme.textSmall
            }
            Label {
                Layout.fillWidth: true
                visible: !signIn.isSignedIn
                text: "Take your game to another device"
                color: Theme.muted
                font.pixelSize: Theme.textSmall
            }
        }
        Button {
            objectName: "logInButton"
            visible: !signIn.isSignedIn
            text: "Sign in"
            color: Theme.green
            onClicked: signIn.OnLogInButtonClick()
        }
        Button {
            objectName: "logOutButton"
            visible: signIn.isSignedIn
            text: "Sign out"
            color: Theme.steel
            onClicked: signIn.OnLogOutButtonClick()
        }
    }
}
