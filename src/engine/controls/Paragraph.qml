import QtQuick
import Marrowfield.Engine

// Centred text that wraps to the width it is given.
Label {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
}
