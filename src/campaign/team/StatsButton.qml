import QtQuick
import Marrowfield.Engine

// Leads to a vehicle's level-up tab, and tells whether the coins reach for a purchase there.
Button {
    property bool canLevelUp

    icon: canLevelUp ? "level-up" : "info"
    text: canLevelUp ? "UPGRADE" : "INFO"
    textSize: Theme.textBody
    color: canLevelUp ? Theme.amber : Theme.steel
}
