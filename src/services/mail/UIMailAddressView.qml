pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Services

UIMailAddress {
    id: window

    component Field: ColumnLayout {
        property alias caption: caption.text
        property alias text: value.text
        property alias textName: value.objectName

        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Label {
            id: caption
            color: Theme.muted
            font.pixelSize: Theme.textSmall
            font.capitalization: Font.AllUppercase
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: value.implicitHeight + 2 * Theme.gap
            radius: Theme.radiusSmall
            color: Theme.sunken
            border.color: Theme.outline

            Label {
                id: value
                anchors { fill: parent; leftMargin: Theme.gap + 4; rightMargin: Theme.gap + 4 }
                bold: true
                font.pixelSize: Theme.textLarge
            }
        }
    }

    anchors.fill: parent

    Dialog {
        objectName: "windowRoot"
        open: window.isOpen
        title: "Support"
        icon: "mail"
        closeName: "Close"
        onCloseClicked: window.Close()

        Deferred {
            Layout.fillWidth: true
            sourceComponent: ColumnLayout {
                spacing: Theme.gapLarge

                Paragraph {
                    objectName: "noteText"
                    Layout.fillWidth: true
                    text: window.isLinkHandedOver
                          ? "If no mail program opened, write to us at this address, with this subject."
                          : "No mail program could be opened here. Write to us from any mail program, to this address "
                            + "and with this subject."
                }
                Field { caption: "Address"; text: window.addressText; textName: "addressText" }
                Field { caption: "Subject"; text: window.subjectText; textName: "subjectText" }
                Button {
                    objectName: "CopyAddress"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 240
                    text: window.isCopied ? "Copied" : "Copy both"
                    icon: window.isCopied ? "check" : "copy"
                    color: window.isCopied ? Theme.green : Theme.amber
                    onClicked: window.CopyAddress()
                }
            }
        }
    }
}
