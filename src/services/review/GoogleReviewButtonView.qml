pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Services

GoogleReviewButton {
    id: review

    property int stars: 0

    anchors.fill: parent

    Dialog {
        objectName: "root"
        open: review.isShown
        title: "Your rating"
        icon: "star"
        closeName: "Close"
        onCloseClicked: review.Close()

        Deferred {
            Layout.fillWidth: true
            sourceComponent: ColumnLayout {
                spacing: Theme.gapLarge

                Paragraph { Layout.fillWidth: true; text: "How many stars would you give the workshop?" }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    Repeater {
                        model: 5

                        Clickable {
                            id: star

                            required property int index

                            objectName: "star"
                            width: 72
                            height: 72
                            onClicked: review.stars = index + 1

                            Icon { anchors.fill: parent; name: "star"; opacity: star.index < review.stars ? 1 : 0.25 }
                        }
                    }
                }
                Button {
                    objectName: "submitButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 180
                    enabled: review.stars > 0
                    text: "Done"
                    color: Theme.green
                    onClicked: review.Close()
                }
            }
        }
    }
}
