import QtQuick
import Marrowfield.Engine

// A column of openers along a side of the stage. It shrinks rather than outgrow its room.
Column {
    required property real room

    spacing: Theme.gapSmall
    scale: height > room ? room / height : 1
}
