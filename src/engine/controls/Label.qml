import QtQuick
import Marrowfield.Engine

// One line of plain text. Given a width, it shrinks before it is cut.
Text {
    property bool bold: false
    // For text that lies over a picture.
    property bool outlined: false

    color: Theme.text
    font.family: Theme.bodyFont
    font.pixelSize: Theme.textBody
    font.bold: bold
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.outline
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 11
    elide: Text.ElideRight
}
