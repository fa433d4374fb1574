import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine

// What a prestige does to one multiplier.
Panel {
    id: card

    // "Production" or "Campaign", which its labels are named after.
    required property string kind
    property alias icon: picture.name
    property alias title: heading.text
    property alias current: current.text
    property alias next: next.text
    property alias rule: rule.text

    Layout.fillWidth: true
    implicitHeight: 124

    Icon { id: picture; x: Theme.gapLarge; anchors.verticalCenter: parent.verticalCenter; size: 68 }
    ColumnLayout {
        anchors { left: picture.right; right: parent.right; margins: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        spacing: Theme.gapSmall

        Label { id: heading; bold: true }
        RowLayout {
            spacing: Theme.gap

            Label { id: current; objectName: "current" + card.kind + "PrestigeText"; bold: true; font.pixelSize: Theme.textTitle }
            Icon { name: "chevron-right"; size: 24 }
            Label {
                id: next

                objectName: "next" + card.kind + "PrestigeText"
                color: Theme.colorOf(card.icon)
                bold: true
                font.pixelSize: Theme.textTitle
            }
        }
        Label {
            id: rule

            objectName: card.kind.toLowerCase() + "PrestigeGrowthRule"
            Layout.fillWidth: true
            color: Theme.muted
            font.pixelSize: Theme.textSmall
        }
    }
}
