import QtQuick
import Marrowfield.Engine

// A label for texts with colour tags.
Label {
    property string markup

    text: Stage.StyledText(markup)
    textFormat: Text.StyledText
}
