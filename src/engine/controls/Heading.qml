import QtQuick
import Marrowfield.Engine

Label {
    font.family: Theme.headingFont
    font.styleName: Theme.headingStyle
    font.pixelSize: Theme.textTitle
    font.capitalization: Font.AllUppercase
    horizontalAlignment: Text.AlignHCenter
}
