import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Services

FirebaseRemoteSave {
    id: remoteSave

    anchors.fill: parent

    Dialog {
        objectName: "syncRoot"
        open: remoteSave.isSynchronising
        blocking: true
        title: "Cloud save"
        icon: "cloud"
        frameWidth: 400

        Paragraph { Layout.fillWidth: true; text: "Looking for your saved game…" }
    }
}
