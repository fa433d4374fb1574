pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UISettings {
    id: window

    required property Item openerSlot
    // Further rows, below the switches.
    property alias rows: rows.data

    component AudioSwitch: Button {
        required property string channel
        required property bool isOn

        objectName: channel.toLowerCase() + (isOn ? "OnRoot" : "OffRoot")
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 68
        icon: channel.toLowerCase() + (isOn ? "-on" : "-off")
        iconSize: 40
        text: channel + (isOn ? " on" : " off")
        color: isOn ? Theme.green : Theme.steel
    }

    anchors.fill: parent

    UISettingsButton {
        id: opener

        parent: window.openerSlot
        anchors.fill: parent

        IconButton { objectName: "button"; anchors.fill: parent; icon: "settings"; onClicked: opener.OpenSettings() }
    }
    Dialog {
        objectName: "windowRoot"
        open: window.isOpen
        title: "Settings"
        icon: "settings"
        closeName: "Close"
        onCloseClicked: window.Close()

        // Only the switches wait to be shown: the rows below come from outside, and some must be there from
        // the start.
        Deferred {
            Layout.fillWidth: true
            sourceComponent: RowLayout {
                spacing: Theme.gap

                AudioSwitch { channel: "Music"; isOn: true; visible: window.isMusicOn; onClicked: window.SetMusicOn(false) }
                AudioSwitch { channel: "Music"; isOn: false; visible: !window.isMusicOn; onClicked: window.SetMusicOn(true) }
                AudioSwitch { channel: "Sound"; isOn: true; visible: window.isSoundOn; onClicked: window.SetSoundOn(false) }
                AudioSwitch { channel: "Sound"; isOn: false; visible: !window.isSoundOn; onClicked: window.SetSoundOn(true) }
            }
        }
        ColumnLayout { id: rows; Layout.fillWidth: true; visible: children.length > 0; spacing: Theme.gap }
        Paragraph { objectName: "versionText"; Layout.fillWidth: true; text: window.versionText; color: Theme.muted }
    }
}
