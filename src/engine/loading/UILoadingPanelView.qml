import QtQuick
import Marrowfield.Engine

UILoadingPanel {
    id: panel

    property string title
    property string logo

    component View: Blocker {
        id: view

        property string title
        property string logo
        property alias caption: caption.text
        property alias barName: bar.objectName
        property alias progress: bar.value

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.night }
                GradientStop { position: 0.45; color: Theme.raised }
                GradientStop { position: 1; color: Theme.night }
            }
        }
        Column {
            anchors.centerIn: parent
            width: 400
            spacing: Theme.gapLarge

            Icon { width: parent.width; height: 220; name: view.logo }
            Heading { width: parent.width; text: view.title; font.pixelSize: Theme.textHuge; color: Theme.amber }
            Item { width: 1; height: 60 }
            ProgressBar { id: bar; width: parent.width; height: 20; color: Theme.amber }
            Paragraph { id: caption; width: parent.width; color: Theme.muted }
        }
    }

    anchors.fill: parent

    View {
        objectName: "generalLoadingRoot"
        visible: panel.isGeneralShown
        title: panel.title
        logo: panel.logo
        caption: "Loading…"
        barName: "loadingBar"
        progress: panel.progress
    }
    View {
        objectName: "contentLoadingRoot"
        visible: panel.isContentShown
        title: panel.title
        logo: panel.logo
        caption: "Downloading content…"
        barName: "contentLoadingBar"
        progress: panel.progress
    }
}
