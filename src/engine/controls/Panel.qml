import QtQuick
import Marrowfield.Engine

// A plate that groups things: raised for a card or a row, sunken for a well.
Rectangle {
    property bool sunken: false

    radius: Theme.radius
    color: sunken ? Theme.sunken : Theme.raised
    border.color: sunken ? Theme.outline : Theme.edge
}
