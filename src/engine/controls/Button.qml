pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine

// A raised key that sinks when pressed. Amber buys, violet costs crystals, blue shows an advertisement,
// green takes something free, steel does everything else.
Clickable {
    id: button

    property string text
    // The name under which a playtest finds the label, where the component has a field for it.
    property string textName
    property int textSize: Theme.textLarge
    property string icon
    property real iconSize: Math.round(textSize * 1.3)
    // A small line above the text.
    property string caption
    property color color: Theme.amber
    property real radius: Theme.radius
    // Further items, which move with the key's face.
    default property alias content: face.data

    readonly property color faceColor: enabled ? color : Theme.disabled
    readonly property color textColor: !enabled ? Theme.muted : color.hslLightness > 0.5 && color.b < 0.7 ? Theme.ink
                                                                                                           : Theme.text
    readonly property int depth: 5
    readonly property int iconGap: Theme.gapSmall + 1

    implicitWidth: Math.max(Theme.touchSize, fullWidth.advanceWidth + (icon ? iconSize + iconGap : 0) + 32)
    implicitHeight: Theme.buttonHeight + (caption ? 8 : 0)

    // The width of the text on one line, in the label's font.
    TextMetrics {
        id: fullWidth

        font.family: Theme.bodyFont
        font.pixelSize: button.textSize
        font.bold: true
        text: button.text
    }

    data: [
        Rectangle {
            anchors { fill: parent; topMargin: button.depth }
            radius: button.radius
            color: Qt.darker(button.faceColor, 1.9)
            border.color: Theme.outline
        },
        Rectangle {
            id: face

            y: button.pressed || !button.enabled ? button.depth - 2 : 0
            width: parent.width
            height: parent.height - button.depth
            radius: button.radius
            border.color: Qt.darker(button.faceColor, 1.6)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(button.faceColor, button.pressed ? 1 : 1.18) }
                GradientStop { position: 1; color: Qt.darker(button.faceColor, 1.1) }
            }

            // What the face says. Many keys wait in windows that never open, so it is made when first shown.
            Deferred {
                anchors.fill: parent
                sourceComponent: Item {
                    Label {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: row.top; bottomMargin: -2 }
                        width: parent.width - Theme.gap
                        visible: text !== ""
                        text: button.caption
                        color: button.textColor
                        bold: true
                        font.pixelSize: Theme.textSmall - 1
                        font.capitalization: Font.AllUppercase
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Row {
                        id: row

                        anchors { centerIn: parent; verticalCenterOffset: button.caption ? 8 : 0 }
                        spacing: button.iconGap

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: name !== ""
                            name: button.icon
                            size: button.iconSize
                            opacity: button.enabled ? 1 : 0.55
                        }
                        Label {
                            objectName: button.textName
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(fullWidth.advanceWidth + 1,
                                            face.width - 12 - (button.icon ? button.iconSize + button.iconGap : 0))
                            visible: text !== ""
                            text: button.text
                            color: button.textColor
                            bold: true
                            font.pixelSize: button.textSize
                        }
                    }
                }
            }
        }
    ]
}
